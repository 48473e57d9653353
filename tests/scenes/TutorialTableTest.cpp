// The tutorial's table: its script from the deal to the end of the guided part, the free part after it, the
// result, and leaving. The board is the in-app server's; only the clock is the test's.

#include "bridge/TurnClock.h"
#include "bridge/bidding/XinShouDingYue.h"
#include "bridge/records/SavedDeals.h"
#include "bridge/result/XinShouGameOver.h"
#include "engine/audio/Audio.h"
#include "scenes/OnlineTable.h"
#include "scenes/lobby/XinshouTankuangScene.h"
#include "scenes/table/XinShouSingleGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In ascending order, because playable() sorts what it returns and the two are compared element by
// element.
constexpr CardByte kDummyClubs[] = {0x32, 0x35, 0x36, 0x3A};

// Puts the tutorial's scene in place of the online table and follows it through step(), the
// script's position. The helpers tell the two hands and the trick apart by where the cards are
// drawn.
class TutorialTable : public OnlineTable {
protected:
    TutorialTable() {
        // Only notes the zone and opens nothing, so the scene that asked for a table stays on
        // screen.
        Routes::get().openTable = [this](ZoneId zone) { wentTo = "table " + std::to_string(zone); };
        BaseGame::zoneID = ZONE_TUTORIAL;
        director.replaceScene(XinShouSingleGame::create());
        runFrame();
    }

    // A cast to a reference throws when another scene is showing, so a test that has left the
    // tutorial fails here instead of reading a wrong object.
    XinShouSingleGame& table() const { return dynamic_cast<XinShouSingleGame&>(*scene()); }
    int step() const { return table().step(); }

    /// Lets the computer players act until the script has come that far, and the next turn has begun.
    void runUntilStep(int wanted) {
        // Advances the test's clock in quarter seconds, for 30 seconds at most. The check after it
        // also fails when the script has run past the wanted step; it ends only this helper, and
        // the test goes on.
        for (double waited = 0; step() < wanted && waited < 30; waited += 0.25) runFor(0.25);
        ASSERT_EQ(step(), wanted);
        runFor(0.1);
    }
    // The four seconds cover the deal; after them the script is at step 0 with the bidding box
    // open.
    void begin() {
        press("Button_begin");
        runFor(4);
    }
    void bidOneSpade() {
        press("Button_1");
        press("Button_Hei");
    }
    /// The hint of the hand that is to play, as a player would take it.
    void playHint(ViewId hand) {
        // The dummy's buttons carry a "2": for VIEW_TOP this presses Button_tip2 and then
        // Button_out2. The hint picks the card, so it has to come before the play button.
        const std::string pair = hand == VIEW_TOP ? "2" : "";
        press("Button_tip" + pair);
        press("Button_out" + pair);
    }

    /// The cards of that hand that may be played now.
    CardList playable(ViewId hand) const {
        CardList cards;
        for (KfzTileBase* card : drawn<KfzTileBase>()) {
            const float y = card->getWorldBox().y;
            // The height on screen tells where a card is: above 450 the dummy's hand, below 50 the
            // player's, and between them the trick. A change of the table's layout has to be
            // followed here and in cardsInTrick().
            const bool inHand = hand == VIEW_TOP ? y > 450 : y < 50;
            // Cards that may not be played are drawn with a mask. Tiles without a card value are
            // left out.
            if (inHand && isCard(card->getValue()) && !card->isMask()) cards.push_back(card->getValue());
        }
        std::ranges::sort(cards);
        return cards;
    }
    bool handTakesTouches(ViewId hand) const {
        return std::ranges::any_of(drawn<KfzHandTileBase>(), [&](KfzHandTileBase* each) {
            return each->getView() == hand && each->isTouchEnabled();
        });
    }
    /// The cards that lie in the trick.
    int cardsInTrick() const {
        return static_cast<int>(std::ranges::count_if(drawn<KfzTileBase>(), [](KfzTileBase* card) {
            const float y = card->getWorldBox().y;
            return isCard(card->getValue()) && y > 50 && y < 450;
        }));
    }
    bool clockRuns() const { return !drawn<TurnClock>().empty(); }

    /// From the deal to the end of the guided part, by the script's own way.
    void playGuidedPart() {
        // The order is the script's own: steps 2 and 6 wait for a tap on the mask, and the others
        // for a card from one certain hand. A press at the wrong step would leave the script where
        // it is.
        begin();
        bidOneSpade();
        runUntilStep(2);
        press("Panel_mengBan");
        playHint(VIEW_TOP);
        runUntilStep(5);
        playHint(VIEW_BOTTOM);
        press("Panel_mengBan");
        // Play stays locked for about two seconds while the first trick is gathered, so an earlier
        // press would find no play button.
        runFor(2.1);
        playHint(VIEW_BOTTOM);
        runUntilStep(9);
        playHint(VIEW_TOP);
        runUntilStep(11);
        runFor(2);
        playHint(VIEW_TOP);
        runUntilStep(13);
        playHint(VIEW_BOTTOM);
        runUntilStep(15);
        // The guided part ends only when the next turn begins, some time after step 15 is reached.
        runFor(2);
    }
};

TEST_F(TutorialTable, TheScriptLeadsThroughTheAuctionAndTheFirstThreeTricks) {
    EXPECT_EQ(step(), XinShouSingleGame::kNoStep);
    EXPECT_EQ(table().hint(), std::nullopt);
    EXPECT_TRUE(offers("Button_begin") && !widget("Button_chatBtn"));
    begin();
    EXPECT_FALSE(widget("Button_begin"));
    EXPECT_EQ(step(), 0);
    // Hints are counted apart from steps, since not every step has a new one: steps 0, 2, 3, 5, 6,
    // 7 and 9 show hints 0 to 6.
    EXPECT_EQ(table().hint(), 0);
    EXPECT_EQ(drawn<XinShouDingYue>().size(), 1);

    bidOneSpade();
    runUntilStep(2);
    EXPECT_EQ(table().hint(), 1) << "the contract stays explained until the tap";
    EXPECT_TRUE(offers("Panel_mengBan") && widget("shouGong") && widget("mingShou") && widget("ruleTip"));
    // The button is there but cannot be used during the guided part; it is offered again once that
    // part is over.
    EXPECT_TRUE(widget("Button_callRecord") && !offers("Button_callRecord"));
    EXPECT_FALSE(clockRuns());
    // The mask takes a tap on the dummy's play button, and only goes on.
    press("Button_out2");
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(table().hint(), 2);
    EXPECT_FALSE(widget("Panel_mengBan"));
    // The lead already lies in the trick when the dummy's turn comes.
    EXPECT_EQ(cardsInTrick(), 1);
    EXPECT_THAT(playable(VIEW_TOP), testing::ElementsAreArray(kDummyClubs)) << "the dummy follows suit";

    playHint(VIEW_TOP);
    runUntilStep(5);
    EXPECT_FALSE(widget("shouGong") || widget("mingShou"));
    EXPECT_EQ(table().hint(), 3);
    // Exactly one card is open to the player here, while the dummy could choose among its clubs.
    EXPECT_THAT(playable(VIEW_BOTTOM), ElementsAre(getPoker(SUIT_CLUBS, kAce)));
    EXPECT_FALSE(handTakesTouches(VIEW_TOP));

    playHint(VIEW_BOTTOM);
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(table().hint(), 4);
    // A long wait shows that time alone does not gather this trick. The later ones go without a
    // tap.
    runFor(5);
    EXPECT_EQ(cardsInTrick(), kSeatCount) << "the first trick waits for the tap";
    EXPECT_TRUE(reads("NS:1"));
    press("Panel_mengBan");
    EXPECT_EQ(step(), 7);
    // 1.9 and then 0.2 seconds lie on both sides of the moment when play opens again. The cards
    // have already left the trick at the first check, but the hand is still locked.
    runFor(1.9);
    EXPECT_EQ(cardsInTrick(), 0);
    EXPECT_FALSE(widget("Button_out") || handTakesTouches(VIEW_BOTTOM))
        << "play is locked while it is gathered";
    runFor(0.2);
    EXPECT_EQ(table().hint(), 5);
    EXPECT_THAT(playable(VIEW_BOTTOM), ElementsAre(getPoker(SUIT_SPADES, 2)));

    // The dummy's cards are not the ones to play now.
    for (KfzTileBase* card : drawn<KfzTileBase>()) {
        // The king is the very card that the dummy plays at step 9, but at step 7 the turn is the
        // player's. Neither the first tap nor the second may move the script.
        if (card->getWorldBox().y > 450 && card->getValue() == getPoker(SUIT_SPADES, kKing)) {
            tap(card);
            tap(card);
        }
    }
    EXPECT_EQ(step(), 7);
    playHint(VIEW_BOTTOM);
    runUntilStep(9);
    EXPECT_EQ(table().hint(), 6);
    EXPECT_THAT(playable(VIEW_TOP), ElementsAre(getPoker(SUIT_SPADES, kKing)));
    EXPECT_FALSE(handTakesTouches(VIEW_BOTTOM));

    playHint(VIEW_TOP);
    runUntilStep(11);
    // The dummy won the trick, and the next hint comes only after those cards have been gathered.
    runFor(2);
    EXPECT_EQ(table().hint(), 7) << "once the dummy's trick has been gathered";
    EXPECT_THAT(playable(VIEW_TOP), ElementsAre(getPoker(SUIT_DIAMONDS, 3)));

    playHint(VIEW_TOP);
    runUntilStep(13);
    EXPECT_EQ(table().hint(), 8);
    // Spades are trumps after the bid of one spade, so the 4 takes the dummy's diamond lead.
    EXPECT_THAT(playable(VIEW_BOTTOM), ElementsAre(getPoker(SUIT_SPADES, 4))) << "the player ruffs";
    EXPECT_FALSE(offers("Button_User1") || clockRuns());

    playHint(VIEW_BOTTOM);
    runUntilStep(15);
    // The side has won all three guided tricks, the first of which was counted as "NS:1".
    EXPECT_TRUE(reads("NS:3"));
    runFrame();
    EXPECT_FALSE(widget("ImageView_diBan")) << "the plate leaves with the trick's last card";
    EXPECT_TRUE(drawn<XinshouTankuangScene>().empty()) << "the guidance ends only with the next turn";
    runFor(2);
    // Exactly one pop-up marks the end of the guidance, and the table's buttons and the clock come
    // back with it.
    EXPECT_EQ(drawn<XinshouTankuangScene>().size(), 1);
    EXPECT_TRUE(offers("Button_callRecord") && offers("Button_User1") && clockRuns());
    EXPECT_FALSE(table().isGuided());
}

TEST_F(TutorialTable, TheFreePartEndsInTheTutorialsResultWhichLeadsToItAgain) {
    playGuidedPart();
    press("tipBtn3");
    EXPECT_THAT(drawn<XinshouTankuangScene>(), IsEmpty());

    // Plays both hands by their hints, whichever button is offered, and lets the computer players
    // act in between. The limit of 300 seconds on the test's clock ends the loop if no result
    // comes.
    for (double waited = 0; drawn<XinShouGameOver>().empty() && waited < 300; waited += 0.5) {
        if (offers("Button_out")) playHint(VIEW_BOTTOM);
        if (offers("Button_out2")) playHint(VIEW_TOP);
        // The last hint belongs to the free part, so it is looked for while the loop plays.
        if (step() == 17) {
            EXPECT_EQ(table().hint(), 9);
        }
        runFor(0.5);
    }
    ASSERT_EQ(drawn<XinShouGameOver>().size(), 1);
    EXPECT_EQ(table().hint(), std::nullopt);
    EXPECT_EQ(drawn<XinshouTankuangScene>().size(), 0) << "the pop-up comes once";
    EXPECT_TRUE(widget("Button_begin"));
    EXPECT_THAT(SavedDeals::getQiPuInfo(true), IsEmpty()) << "nothing of the tutorial is kept";

    // The route only notes the zone, so the result is still open for the back key below.
    press("Button_again");
    EXPECT_EQ(wentTo, "table 101");
    EXPECT_EQ(BaseGame::zoneID, ZONE_TUTORIAL);

    backKey();
    EXPECT_THAT(drawn<XinShouGameOver>(), IsEmpty()) << "the back key closes the result";
    EXPECT_TRUE(widget("Button_begin"));
}

TEST_F(TutorialTable, LeavingARunningTutorialIsAskedFirst) {
    const struct {
        const char* way;
        std::function<void()> leave;
    } kWays[] = {
        {"back key", [&] { pressBack(); }},
        {"menu",
         [&] {
             press("Button_menu");
             press("Btn_Back");
         }},
    };
    begin();
    // Asked at step 0, while the bidding box is still open; comm_btn1 stays at the table and
    // comm_btn2 leaves.
    backKey();
    EXPECT_TRUE(reads("确定要退出新手引导吗？")) << "the bidding box covers the menu, so the key must ask";
    press("comm_btn1");
    bidOneSpade();
    runUntilStep(2);
    press("Panel_mengBan");
    for (const auto& way : kWays) {
        // Cleared for each way, so that an empty value proves that this way has not left.
        wentTo.clear();
        way.leave();
        EXPECT_TRUE(reads("确定要退出新手引导吗？")) << way.way;
        press("comm_btn1");
        EXPECT_EQ(wentTo, "") << way.way;
    }
    pressBack();
    press("comm_btn2");
    EXPECT_EQ(wentTo, "lobby");
}

// The tutorial plays at a table of its own, so a table of the server that is gone, or a removal from one,
// leaves it as it is and says nothing.
TEST_F(TutorialTable, ATableThatIsGoneOnTheServerLeavesTheTutorialAsItIs) {
    constexpr int32_t kNotReady = 0;
    constexpr int32_t kTableDissolved = 2;
    // Builds the notice for any user id; the cases below pass the player's own, as that is the one
    // that could send them away.
    const auto removal = [](uint32_t uin, int32_t reason) {
        return TarenPlayProto::TNotifyPlayerRemoved{
            .nSeatID = 2, .tUserID = {.uUin = uin}, .iReason = reason};
    };
    const struct {
        const char* what;
        std::function<void()> happen;
    } kCases[] = {
        {"a change of table answered with a dissolved game",
         [&] {
             press("Button_menu");
             press("Button_changeDesk");
             ASSERT_TRUE(reads("正在换桌，请稍后..."));
             answer(SVRCMD_SIT_DOWN,
                    TarenZoneProto::TResponseSitDown{.iResultID = SVR_RESULT_DEAL_DISSOLVED});
         }},
        {"the player's removal as the table breaks up",
         [&] { roomEvent(TarenPlayProto::ROOM_EVENT_REMOVED, 2, removal(kUin, kTableDissolved)); }},
        {"the player's removal for not being ready",
         [&] { roomEvent(TarenPlayProto::ROOM_EVENT_REMOVED, 2, removal(kUin, kNotReady)); }},
        {"a seat at another table", [&] { answer(SVRCMD_SIT_DOWN, fullTable()); }},
    };
    for (const bool isBoardRunning : {false, true}) {
        for (const auto& each : kCases) {
            // The change of table is tried only before the board. It is found by the word "change"
            // in its description, so a new wording there also changes which rounds run: now four
            // without a board and three with one.
            if (isBoardRunning && std::string_view(each.what).find("change") != std::string_view::npos)
                continue;
            SCOPED_TRACE(std::string(each.what) + (isBoardRunning ? ", during the board" : ""));
            wentTo.clear();
            // Each round gets a new scene, so that nothing left by the case before can affect it.
            director.replaceScene(XinShouSingleGame::create());
            runFrame();
            if (isBoardRunning) begin();
            each.happen();
            // Gives a late message or a change of scene the time to appear before its absence is
            // checked.
            runFor(0.5);
            // The text is looked for with the full-width and with the plain exclamation mark, as
            // either would be a message the player should not see.
            EXPECT_FALSE(reads("牌局已解散！") || reads("牌局已解散!") ||
                         reads("长时间未准备，您已被踢出！"));
            EXPECT_EQ(wentTo, "");
            EXPECT_EQ(step(), isBoardRunning ? 0 : XinShouSingleGame::kNoStep);
            EXPECT_EQ(GameInfoModel::Get()->getPlayerInfos().size(), kSeatCount) << "the tutorial's players";
        }
    }
}

}  // namespace
