// A beginner's first login: the pop-up that offers the tutorial, every step of it with the taps that a
// beginner gets wrong, the result, and the tutorial once more. Each hint must leave every card in sight.

#include "engine/io/Files.h"
#include "journeys/TablePlayer.h"
#include "rules/Deck.h"

namespace {

using testing::IsEmpty;

class Tutorial : public testing::TestWithParam<engine::Size> {
protected:
    Tutorial() : game({.host = {.size = GetParam()}, .seed = 11}) {}
    ~Tutorial() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    /// The hint on show, or -1.
    int hint() const {
        for (int index = 0; index < 10; ++index) {
            if (player.sees("Label_" + std::to_string(index))) return index;
        }
        return -1;
    }
    bool waitForHint(int wanted) {
        const bool shown = player.waitUntil([&] { return hint() == wanted; }, 30);
        game.wait(1);  // the plate comes to rest
        return shown;
    }

    std::optional<SeenNode> card(CardByte value) const {
        for (const SeenNode& node : game.nodes()) {
            if (node.card == value) return node;
        }
        return std::nullopt;
    }
    std::vector<SeenNode> cards() const {
        std::vector<SeenNode> all = game.nodes();
        std::erase_if(all, [](const SeenNode& node) { return !node.card; });
        return all;
    }
    /// Taps the card twice, as a player plays one.
    void tapCard(CardByte value) {
        const std::optional<SeenNode> found = card(value);
        ASSERT_TRUE(found) << "card " << int(value);
        player.tapTwice(*found);
    }

    static bool overlap(const engine::Rect& one, const engine::Rect& other) {
        return one.x < other.maxX() && other.x < one.maxX() && one.y < other.maxY() && other.y < one.maxY();
    }
    /// The plate lies within the screen, over none of the cards.
    void expectClearOfCards(int shown) {
        const std::optional<SeenNode> plate = game.find("ImageView_diBan");
        ASSERT_TRUE(plate) << "hint " << shown;
        const engine::Rect box = plate->box;
        const engine::Size screen = GetParam();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.maxX() <= screen.width && box.maxY() <= screen.height)
            << "hint " << shown;
        // What the bidding box covers is out of sight anyway.
        const std::optional<SeenNode> biddingBox = game.find("image_bg2");
        for (const SeenNode& each : cards()) {
            if (biddingBox && overlap(biddingBox->box, each.box)) continue;
            EXPECT_FALSE(overlap(box, each.box)) << "hint " << shown << " covers card " << *each.card;
        }
    }

    /// From the deal to the end of the guided part, trying what a beginner might try at each step.
    void followTheHints() {
        game.tap("Button_begin");
        ASSERT_TRUE(waitForHint(0));
        expectClearOfCards(0);
        game.tap("Button_Pass");  // the box leads to one spade only
        game.wait(1);
        EXPECT_EQ(hint(), 0);
        game.tap("Button_1");
        game.tap("Button_Hei");
        ASSERT_TRUE(waitForHint(1));
        expectClearOfCards(1);

        // The opening lead, and a tap on the table to go on.
        ASSERT_TRUE(
            player.waitUntil([&] { return player.sees("shouGong") && player.sees("Panel_mengBan"); }));
        EXPECT_EQ(hint(), 1);
        player.tap(*card(getPoker(SUIT_CLUBS, 2)));  // lands on the mask
        ASSERT_TRUE(waitForHint(2));
        expectClearOfCards(2);
        EXPECT_TRUE(card(getPoker(SUIT_CLUBS, 2))) << "the tap only went on";
        tapCard(getPoker(SUIT_SPADES, 2));
        EXPECT_TRUE(player.seesText("还没轮到你出牌！"));
        tapCard(getPoker(SUIT_CLUBS, 2));

        ASSERT_TRUE(waitForHint(3));
        expectClearOfCards(3);
        tapCard(getPoker(SUIT_SPADES, 2));  // greyed
        EXPECT_EQ(hint(), 3);
        tapCard(getPoker(SUIT_CLUBS, kAce));
        ASSERT_TRUE(waitForHint(4));
        expectClearOfCards(4);
        game.wait(3);
        EXPECT_EQ(cards().size(), kSeatCount * kHandSize) << "the trick waits for the tap";
        game.tap("Panel_mengBan");
        game.wait(1);
        EXPECT_FALSE(player.isToPlay()) << "while the first trick is gathered";

        ASSERT_TRUE(waitForHint(5));
        expectClearOfCards(5);
        player.playHint();
        ASSERT_TRUE(waitForHint(6));
        expectClearOfCards(6);
        tapCard(getPoker(SUIT_SPADES, kQueen));  // greyed
        EXPECT_EQ(hint(), 6);
        tapCard(getPoker(SUIT_SPADES, kKing));
        ASSERT_TRUE(waitForHint(7));
        expectClearOfCards(7);
        game.tap("Button_menu");  // looked at, and put away
        game.tap("Button_menu");
        player.playHint();
        ASSERT_TRUE(waitForHint(8));
        expectClearOfCards(8);
        EXPECT_FALSE(player.sees("Button_callRecord") && game.find("Button_callRecord")->touchable);
        player.dragToTable(*card(getPoker(SUIT_SPADES, 4)));
    }

    Driver game;
    TablePlayer player{game};
};

TEST_P(Tutorial, FromTheFirstLoginsPopupThroughEveryStepToTheResultAndAgain) {
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("login_pim") || player.sees("tipBtn1"); }));
    if (player.sees("login_pim")) game.tap("login_pim");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("tipBtn1"); }))
        << "a beginner is offered the tutorial";
    game.tap("tipBtn1");
    ASSERT_TRUE(player.waitUntil(
        [&] { return game.sceneName() == "XinShouSingleGame" && player.sees("Button_begin"); }));
    EXPECT_EQ(hint(), -1);
    EXPECT_FALSE(player.sees("Button_chatBtn"));

    followTheHints();
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("tipBtn3"); }))
        << "the pop-up after the guided part";
    game.tap("tipBtn3");
    EXPECT_TRUE(game.find("Button_callRecord")->touchable);

    bool sawLastHint = false;
    while (player.waitUntil([&] { return player.isToPlay() || player.sees("Button_again"); }) &&
           !player.sees("Button_again")) {
        game.wait(0.75);
        if (hint() == 9) {
            sawLastHint = true;
            expectClearOfCards(9);
        }
        if (player.isToPlay()) player.playHint();
    }
    EXPECT_TRUE(sawLastHint);
    ASSERT_TRUE(player.sees("Button_again"));
    EXPECT_EQ(hint(), -1);
    EXPECT_FALSE(player.sees("tipBtn3")) << "the pop-up comes once";

    game.tap("Button_again");
    ASSERT_TRUE(player.waitUntil(
        [&] { return game.sceneName() == "XinShouSingleGame" && player.sees("Button_begin"); }));
    EXPECT_EQ(hint(), -1) << "a fresh tutorial";
    game.tap("Button_begin");
    EXPECT_TRUE(waitForHint(0));
}

INSTANTIATE_TEST_SUITE_P(At, Tutorial, testing::Values(engine::Size{1136, 640}, engine::Size{1024, 768}),
                         [](const auto& size) {
                             return std::to_string(int(size.param.width)) + "x" +
                                    std::to_string(int(size.param.height));
                         });

}  // namespace
