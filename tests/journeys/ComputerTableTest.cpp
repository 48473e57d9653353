/*
 * Plays whole boards against the computer through the screen, then has the rules play the saved
 * record again and compares the two. A board goes through begin(), bid(), play() and
 * checkSavedDeal(), in that order. The driver runs the game, and the table player built on it
 * answers what the screen shows. Seat 0 is the user, at the bottom. The other tests cover boards
 * run by time-outs, passed out or left midway.
 */
#include "bridge/CompassPictures.h"
#include "bridge/records/SavedDeals.h"
#include "core/ManageMsg.h"
#include "journeys/TablePlayer.h"
#include "rules/DealRecordText.h"
#include "rules/messages/Announce.h"
#include "support/Notation.h"
#include "support/PresetFile.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Only the first hand has a suit that is long enough to outbid another, so whoever holds it declares.
Deal dealWithSpadesAt(SeatId seat) {
    Deal deal = notation::deal("AKQJT98.A2.K3.Q4 76.KQJT.QJT9.KJT 54.987.A876.A987 32.6543.542.6532");
    // Brings the first hand to the given seat and keeps the others in their order behind it; for
    // seat 0 nothing moves.
    std::ranges::rotate(deal, deal.end() - seat);
    return deal;
}

class ComputerTable : public testing::Test {
protected:
    explicit ComputerTable(engine::Size screen = {1136, 640})
        : game({.host = {.size = screen}, .seed = 7, .vmOptions = {"-Xcheck:jni"}}) {
        // The table is open before a test's body runs, so the body can begin a deal at once.
        EXPECT_TRUE(player.comesToComputerTable());
    }
    // Runs while the game is still up, and so covers whatever the test has shown on the way.
    ~ComputerTable() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    void begin(const Deal& deal) {
        // The deal must be on file before the button is tapped, for the game to deal these cards.
        presetFile::writeDeal(deal);
        game.tap("Button_begin");
    }

    /// Makes the bid, if any, at the first turn and passes from then on.
    void bid(std::vector<std::string> keys = {}) {
        // Waits for the user's turn or for the button that shows once the auction is over. A wait
        // that times out ends the loop as well.
        while (player.waitUntil([&] { return player.isToCall() || player.sees("Button_callRecord"); }) &&
               player.isToCall()) {
            EXPECT_FALSE(player.sees("ImageView_dy") || player.sees("ImageView_Zhuang0"))
                << "a contract shows before the auction has ended";
            EXPECT_FALSE(player.sees("ImageView_jukuang"))
                << "the bidding box would cover the board's summary";
            if (keys.empty()) keys = {"Button_Pass"};
            // The exchange empties the keys as they are used, so the next turn finds none and
            // falls back to a pass. With "Button_4" and "Button_Hei" both are tapped at the first
            // turn, and later turns pass.
            for (const std::string& key : std::exchange(keys, {})) game.tap(key);
        }
    }

    bool seesResult() const { return player.sees("Button_close"); }

    /// The clock points at the hand on turn.
    std::vector<std::string> turnArrows() const {
        std::vector<std::string> arrows;
        for (const SeenNode& node : game.nodes()) {
            if (node.name.starts_with("jiantou_")) arrows.push_back(node.name);
        }
        return arrows;
    }

    /// Plays to the end, in each of the three ways by turns, after trying a greyed card where there is one.
    /// Gives the cards that were on offer each time.
    std::vector<CardList> play() {
        std::vector<CardList> offered;
        while (player.waitUntil([&] { return player.isToPlay() || seesResult(); }) && !seesResult()) {
            game.wait(0.75);  // the hand closes its last gap
            // The turn may have passed during the wait, so it is asked for again before anything
            // is touched.
            if (!player.isToPlay()) continue;
            // The user also plays the hand at the top when the contract is with their side, and
            // the arrow has to point at that hand then.
            EXPECT_EQ(turnArrows(),
                      std::vector<std::string>{player.playsFromTop() ? "jiantou_2" : "jiantou_0"})
                << "whose turn it is, at turn " << offered.size();
            EXPECT_TRUE(player.sees("ImageView_dy") && !player.reads("Label_Banker_text").empty());
            if (const std::vector<SeenNode> greyed = player.greyedCards(); !greyed.empty()) {
                // Two taps are what plays a card on offer. On a greyed one the first must not lift
                // it, and the second must neither play it nor change how many are greyed.
                player.tap(greyed.back());
                EXPECT_EQ(player.greyedCards().back().box, greyed.back().box)
                    << "selected at turn " << offered.size();
                player.tap(greyed.back());
                EXPECT_TRUE(player.isToPlay()) << "a greyed card was played at turn " << offered.size();
                EXPECT_EQ(player.greyedCards().size(), greyed.size());
            }
            const std::vector<SeenNode> cards = player.playableCards();
            // The cards on offer are noted before one is played. The new entry is already counted
            // below, so the first turn drags, the second takes the hint and the third taps twice.
            CardList& values = offered.emplace_back();
            for (const SeenNode& card : cards) values.push_back(*card.card);
            switch (offered.size() % 3) {
                case 0: player.tapTwice(cards.at(0)); break;
                case 1: player.dragToTable(cards.at(cards.size() / 2)); break;
                case 2: player.playHint(); break;
            }
            EXPECT_FALSE(player.isToPlay()) << "no card left the hand at turn " << offered.size();
        }
        return offered;
    }

    /// Has the rules play the newest saved deal again, and expects them to come to what the screen, the
    /// record and the index say. Gives the lawful cards at each of the user's turns but those of the last
    /// trick.
    std::vector<CardList> checkSavedDeal(const Deal& deal, SeatId declarer, int boardNumber = 1) {
        const engine::ValueMap index = SavedDeals::getQiPuInfo(true);
        EXPECT_EQ(index.size(), boardNumber);
        // The index is ordered by name, and the last name is taken as the newest deal.
        const auto& [name, entry] = *index.rbegin();
        // A file that is missing or cannot be decoded throws here and ends the test.
        const auto record =
            decodeDealRecord(engine::files::read(SavedDeals::getRecordPath(name, true)).value()).value();

        // The record says where north sits on the screen, from which the user's own compass point
        // is worked out. The board has to be set up the same way for the same seat to open the
        // auction.
        Board board(compassOf(VIEW_BOTTOM, static_cast<ViewId>(record.northSeat)), boardNumber);
        board.deal(deal);
        EXPECT_EQ(record.firstCaller, board.seatOnTurn());
        for (int i = 0; i < record.callCount; ++i)
            EXPECT_TRUE(board.call(board.seatOnTurn(), record.calls[i]));
        EXPECT_EQ(board.declarer(), declarer);
        // Taken when the contract is settled, before any card, and filled in with the result after
        // the last one.
        tagROUNDINFO round = announceContract(board).round;

        std::vector<CardList> lawful;
        for (int turn = 0; turn < kSeatCount * kTricksPerBoard; ++turn) {
            const SeatId seat = board.seatOnTurn();
            const int trick = turn / kSeatCount;
            // The user acts for seat 0, and for seat 2 too when their side declares. The last
            // trick is left out, as a hand then has a single card.
            if (trick < kTricksPerBoard - 1 && (seat == 0 || (seat == 2 && onSameSide(0, declarer)))) {
                // deal[seat] keeps its thirteen cards throughout, so allowsCard() also has to turn
                // down those already played.
                std::ranges::copy_if(deal[seat], std::back_inserter(lawful.emplace_back()),
                                     [&](CardByte card) { return board.allowsCard(card); });
            }
            // The record holds each card twice, by seat and by trick, and the two must agree.
            EXPECT_EQ(record.cardsPlayed[seat][trick], record.tricks[trick].cards[seat]);
            EXPECT_TRUE(board.play(seat, record.tricks[trick].cards[seat])) << "card " << turn;
        }

        const TCMD_NOTIFY_MONEY_SCORE result = announceResult(board);
        round.declarerTricks = result.declarerTricks;
        round.margin = result.parts.margin;
        round.imps = result.imps[0];
        round.adjustedScore = result.adjustedScores[0];
        EXPECT_EQ(record.roundInfo, round);
        const ScoreParts& parts = result.parts;
        const int figures[] = {parts.contractPoints,     parts.doubledBonus,    parts.overtrickPoints,
                               parts.gameBonus,          parts.slamBonus,       result.honourPoints,
                               result.tricksOverOrUnder, parts.firstUndertrick, parts.secondUndertrick,
                               parts.furtherUndertricks, parts.penalty};
        std::vector<int8_t> bytes;
        // The order of the figures is the order of the bytes in the record. A figure beyond 127
        // keeps only its low byte: 300 becomes 44.
        for (const int figure : figures) bytes.push_back(static_cast<int8_t>(figure));
        EXPECT_THAT(record.resultBytes, testing::ElementsAreArray(bytes));
        EXPECT_EQ(player.reads("Label_impNum0"), std::to_string(round.imps));
        EXPECT_EQ(player.reads("Label_scoreNum0"), std::to_string(round.adjustedScore));

        const Compass compass = board.data().getLocationByUserid(declarer);
        const auto field = [&](const char* key) { return entry.asMap().at(key).asString(); };
        EXPECT_EQ(player.reads("Label_banker"), compassLetter(compass));
        EXPECT_EQ(field("BANKEREUMSEAT"), std::to_string(compass));
        // Only the declaring side's field is compared, as the tricks counted are the declarer's.
        EXPECT_EQ(field(isNorthSouth(compass) ? "NSWIN" : "EWWIN"), std::to_string(round.declarerTricks));
        // The sign of the user's score: 1, 0 or -1, so that -50 gives -1.
        EXPECT_EQ(field("RESULT_STATE"),
                  std::to_string((round.adjustedScore > 0) - (round.adjustedScore < 0)));
        EXPECT_EQ(field("PLAYER2NICK"), player.reads("Label_nick1"));
        return lawful;
    }

    Driver game;
    // Declared after the game, to which it is bound.
    TablePlayer player{game};
};

struct Role {
    const char* name;
    SeatId declarer;
    engine::Size screen;
};

class ByTouch : public ComputerTable, public testing::WithParamInterface<Role> {
protected:
    // The screen size has to be known before the base starts the game, so it is taken from the
    // parameter here.
    ByTouch() : ComputerTable(GetParam().screen) {}
};

TEST_P(ByTouch, ABoardIsPlayedScoredAndSaved) {
    const SeatId declarer = GetParam().declarer;
    const Deal deal = dealWithSpadesAt(declarer);
    begin(deal);
    // As declarer the user bids at the first turn; in the other roles the user only passes and a
    // computer player holds the long suit.
    declarer == 0 ? bid({"Button_4", "Button_Hei"}) : bid();
    EXPECT_TRUE(player.sees("ImageView_Zhuang" + std::to_string(declarer)));
    EXPECT_TRUE(player.sees("ImageView_dy"));
    EXPECT_EQ(player.reads("Label_isJu"), "双方无局");

    const std::vector<CardList> offered = play();
    ASSERT_TRUE(seesResult());
    const std::vector<CardList> lawful = checkSavedDeal(deal, declarer);
    // Different lengths would let the loop below read past the shorter list.
    ASSERT_EQ(offered.size(), lawful.size());
    for (std::size_t turn = 0; turn < lawful.size(); ++turn) {
        // The cards of one turn may come in any order, but none may be missing or extra.
        EXPECT_THAT(offered[turn], UnorderedElementsAreArray(lawful[turn])) << "turn " << turn;
    }
}

// The four roles put the long suit at each seat in turn, each on a screen of another size.
INSTANTIATE_TEST_SUITE_P(As, ByTouch,
                         testing::Values(Role{"Declarer", 0, {1136, 640}}, Role{"Dummy", 2, {1024, 768}},
                                         Role{"Defender", 1, {1386, 640}}, Role{"Leader", 3, {1280, 720}}),
                         [](const auto& role) { return role.param.name; });

TEST_F(ComputerTable, TimeOutsAlonePlayBoardAfterBoard) {
    int boardNumber = 0;
    for (const SeatId declarer : {2, 1}) {
        const Deal deal = dealWithSpadesAt(declarer);
        begin(deal);
        // After the tap on the begin button the test touches nothing, so the user's calls and
        // cards come from running out of time.
        ASSERT_TRUE(player.waitUntil([&] { return seesResult(); }, 600));
        // Counts 1 and then 2, which checks that the second board was added to the index and
        // numbered on.
        checkSavedDeal(deal, declarer, ++boardNumber);
        game.back();
    }
    EXPECT_TRUE(
        std::ranges::none_of(game.nodes(), [](const SeenNode& node) { return node.card.has_value(); }));
}

TEST_F(ComputerTable, APassedOutBoardIsDealtAgainAndNotSaved) {
    presetFile::write("<RobertCall>1</RobertCall>");
    game.tap("Button_begin");
    ASSERT_TRUE(player.waitUntil([&] { return player.isToCall(); }));
    // There is no bid to double yet, so the game refuses with a message and it is still the user's
    // turn.
    game.tap("Button_Double1");
    EXPECT_TRUE(player.seesText("没有叫品,不能加倍"));
    game.tap("Button_Pass");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_begin"); }));
    EXPECT_TRUE(player.seesText("无人叫牌,重新开始!"));
    EXPECT_FALSE(player.sees("Button_Pass") || player.sees("Button_callRecord"));
    EXPECT_THAT(SavedDeals::getQiPuInfo(true), IsEmpty());

    game.tap("Button_begin");
    // The board dealt next is bid and played to the end, so the single saved deal below must be
    // this one.
    bid({"Button_1", "Button_NT"});
    game.tap("Button_callRecord");
    EXPECT_TRUE(player.sees("ScrollView_jiaopai"));
    game.tap("Panel_mengBan");
    EXPECT_FALSE(player.sees("ScrollView_jiaopai"));
    play();
    EXPECT_EQ(SavedDeals::getQiPuInfo(true).size(), 1);
}

TEST_F(ComputerTable, CanBeLeftAtAnyMoment) {
    const auto comeBack = [&] {
        // Leaves time for anything the old table had still pending to go off, before the scene is
        // checked.
        game.wait(20);
        // A failed ASSERT returns from this lambda only; the test goes on after it.
        ASSERT_EQ(game.sceneName(), "StartScene");
        ASSERT_TRUE(player.comesToComputerTable());
        begin(dealWithSpadesAt(3));
    };
    begin(dealWithSpadesAt(3));
    game.wait(0.7);
    game.back();  // in the deal
    comeBack();

    ASSERT_TRUE(player.waitUntil([&] { return player.isToCall(); }));
    postMsg(MSG_BACK_TO_LOBBY);  // in the auction, where the bidding box takes every touch and key
    comeBack();

    // Seat 3 declares, so the user has the opening lead and can play as soon as the auction is
    // over.
    bid();
    player.playHint();
    game.tap("Button_menu");
    game.tap("Btn_Back");  // with the card in the air
    comeBack();

    // Three boards were left midway, and none may have been saved. A fourth, begun by the last
    // comeBack(), is still in its auction when the test ends.
    EXPECT_THAT(SavedDeals::getQiPuInfo(true), IsEmpty());
    ASSERT_TRUE(player.waitUntil([&] { return player.isToCall(); }));  // and then the app ends
}

}  // namespace
