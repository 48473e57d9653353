// The replay of a saved deal, opened on record files of its own: the play card for card up to the result,
// pausing, jumping with the slider, the auction and the result on demand, and records that cannot be played
// back.

#include <algorithm>
#include <limits>

#include "bridge/records/QiPuData.h"
#include "bridge/records/SavedDeals.h"
#include "engine/io/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "rules/DealRecordText.h"
#include "scenes/lobby/HuiguScene.h"
#include "support/EngineTest.h"
#include "ui/DialogNewScene.h"
#include "ui/Routes.h"
#include "util/Utils.h"

using namespace engine;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Above 2,147,483,647, the largest signed 32-bit value, yet within uint32_t, so a uin that passes
// through a signed int on its way would no longer match.
constexpr uint32_t kMyUin = 4'000'000'000;
// Every record of the fixture goes under this one name, so a new one replaces the last.
constexpr const char* kName = "2026-12-20_09-05-07_sirelEX.che";

/// Four spades made with an over-trick, not vulnerable: 150 for the tricks, 300 for the game. Each seat holds
/// one suit and plays it from the ace up; the leader of a trick is the winner of the one before. The record
/// is seen from seat 2, West, which declares; North is seat 3.
tagBRIDGERECORDER playedBoard() {
    tagBRIDGERECORDER record;
    record.recordSeat = 2;
    record.northSeat = 3;
    record.firstCaller = VIEW_RIGHT;
    // Calls number the bids from 1, five to a level: 19 is (4 - 1) * 5 + 4, four spades. The three
    // passes after it close the auction, which makes five calls.
    record.calls = {CALL_PASS, 19, CALL_PASS, CALL_PASS, CALL_PASS};
    record.callCount = 5;
    const SeatId leaders[] = {1, 1, 2, 2, 2, 3, 3, 0, 0, 0, 1, 2, 3};
    for (int trick = 0; trick < kTricksPerBoard; ++trick) {
        tagTRICKINFO& played = record.tricks[trick];
        played.leader = leaders[trick];
        // The winner is read from the next trick's leader: trick 0 goes to leaders[1], seat 1. The
        // last trick has no successor, and the condition keeps the index from running past the
        // array.
        played.winner = trick + 1 < kTricksPerBoard ? leaders[trick + 1] : 3;
        for (const SeatId seat : kSeats) {
            // The high four bits are the suit and the low four the rank, with the ace as 1. Seat 1
            // plays 0x21 to trick 0 and 0x2D, its king, to trick 12.
            played.cards[seat] = static_cast<CardByte>((seat + 1) * 16 + trick + 1);
            // The same card is entered by trick and by seat. The two views must agree, or the
            // record is refused, as the last test of the fixture shows.
            record.cardsPlayed[seat][trick] = played.cards[seat];
        }
    }
    record.trickCount = kTricksPerBoard;
    record.roundInfo = {.declarer = 2,
                        .trumps = SUIT_SPADES,
                        .contract = 19,
                        .vulnerability = VUL_NS,
                        .openingLeader = 3,
                        .declarerTricks = 11,
                        .margin = 1,
                        .imps = 10,
                        .adjustedScore = 6};
    record.northSouthTricks = 4;
    record.eastWestTricks = 9;
    // As the table saved them: the contract, doubling, over-trick, game and slam points, the honours, the
    // margin and the four under-trick figures, each cut to its low byte.
    record.resultBytes = {120, 0, 30, 44, 0, 24, 1, 0, 0, 0, 0};
    // The bottom player carries the uin that the fixture logs in with; the others get their view
    // number as a uin.
    for (const ViewId view : kViews)
        record.users[view] = {.uin = view == VIEW_BOTTOM ? kMyUin : static_cast<uint32_t>(view),
                              .seat = view};
    return record;
}

// Opens the replay on a record file and an index entry made here, and reads back what it draws.
// The models and the routes are shared by the whole process, so the constructor sets what the
// tests depend on and the destructor undoes the route.
class Replay : public EngineTest {
protected:
    Replay() {
        LoginModel::Get()->setUin(kMyUin);
        TarenCommProto::TPlayerInfo me;
        me.tUserID = {.uUin = kMyUin, .iOpenPlatType = 1};
        PlayerInfoModel::Get()->setPlayerInfoData(&me);
        PlayerInfoModel::Get()->reopensSavedDeals = false;
        // The callback holds this fixture, so it must not outlive it.
        Routes::get().openLobby = [this] { ++lobbies; };
        entry.fileName = kName;
        entry.resultState = OUTCOME_WIN;
        entry.northSouthTricks = 4;
        entry.eastWestTricks = 9;
        for (const ViewId view : kViews) entry.nicks[view] = "牌友" + std::to_string(view);
    }
    ~Replay() override {
        // Routes::get() stays after the fixture is gone; without this, a later call would count on
        // a destroyed object.
        Routes::get().openLobby = [] {};
    }

    /// Saves the record as an automatically saved deal, and opens the replay on it.
    void open(const tagBRIDGERECORDER& record) {
        // The folder of the automatic deals goes with the true passed to setFupanInfo() in
        // openSaved(); the two must name the same list.
        ASSERT_TRUE(QiPuData::saveDataFile(SavedDeals::getRecordFolder(true) + kName, record));
        openSaved();
    }
    // Opens whatever lies on disk, even nothing, so tests that write a damaged record themselves
    // call this and not open(). The replay gets the address of entry, which lives as long as the
    // fixture.
    void openSaved() {
        replay = HuiguScene::create();
        director.replaceScene(replay);
        replay->setFupanInfo(&entry, true);
        runFrame();
    }

    // The controls are looked up anew at each call, because openSaved() may have put another scene
    // in place.
    CheckBox* playBox() const { return replay->getNodeByName<CheckBox>("CheckBox_player"); }
    Slider* slider() const { return replay->getNodeByName<Slider>("Slider_progress"); }
    void press(const char* name) { tap(replay->getNodeByName(name)); }
    /// Moves the slider to that position, from 0 to 100, by a finger.
    void slideTo(float position) {
        // The finger goes down at the left end of the bar, at half its height, and is drawn to the
        // given share of its width, so 50 ends in the middle. Both points are turned into world
        // coordinates for the drag.
        const Slider& bar = *slider();
        const Size size = bar.getContentSize();
        drag(bar.convertToWorldSpace({0, size.height / 2}),
             bar.convertToWorldSpace({size.width * position / 100, size.height / 2}));
    }
    /// Runs until the replay has shown the next card, or comes to its end.
    void awaitStep() {
        // Waits for a change of step or for the result, but no longer than 60 * 12 frames, which
        // is 12 seconds of play. A replay that stands still therefore fails the caller's next
        // check and does not hang the run.
        const int before = replay->getStep();
        for (int frame = 0; frame < 60 * 12 && replay->getStep() == before && !replay->isResultShown();
             ++frame)
            runFor(1.0 / 60);
    }

    // Counts from the seat that the record is seen from: with recordSeat 2, seat 2 is view 0, seat
    // 3 view 1, seat 0 view 2 and seat 1 view 3. Adding 4 keeps the sum from going negative. It
    // needs a loaded record.
    ViewId viewOf(SeatId seat) const {
        return static_cast<ViewId>((seat + 4 - replay->getRecord().recordSeat) % 4);
    }
    CardList hand(SeatId seat) const { return replay->getCards().hand(viewOf(seat)).getTilesValue(); }
    CardByte spot(SeatId seat) const { return replay->getCards().spot(viewOf(seat)).getTileValue(); }
    // Looks the figure up in the result panel, so the result must have been shown before.
    std::string resultFigure(const char* label) const {
        return replay->getResultPanel()->getNodeByName<Text>(label)->getString();
    }
    // Gathers the texts that are really drawn inside the dialogs lying directly on the scene;
    // labels of the table itself are left out.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const auto& child : replay->getChildren()) {
            if (!dynamic_cast<DialogNewScene*>(child.get())) continue;
            forEachDrawn(*child, [&](Node& node) {
                if (auto* label = dynamic_cast<Text*>(&node); label && !label->getString().empty())
                    texts.push_back(label->getString());
            });
        }
        return texts;
    }

    // Handed to the scene by address and changed between openings by the tests of unreadable
    // records.
    TQiJuInfo entry;
    // Holds the scene even after the director has gone on to another.
    RefPtr<HuiguScene> replay;
    int lobbies = 0;
};

TEST(ReplaySteps, TheSliderLeadsToTheStepOfItsPosition) {
    // Steps go on past the 52 cards: 99 and 100 lead to 60 and 61, where no card is left to play.
    // A slide to 100 therefore brings the result in a replay that is running.
    const std::pair<int, int> cases[] = {{0, 0}, {13, 12}, {50, 28}, {99, 60}, {100, 61}};
    for (const auto& [position, step] : cases) EXPECT_EQ(replayStepAt(position), step) << position;
}

TEST(ReplaySteps, AHandLosesTheCardsThatItsSeatHasPlayedUpToTheStep) {
    const tagBRIDGERECORDER record = playedBoard();
    EXPECT_THAT(replayHand(record, 0, 0), SizeIs(13));
    // Trick 0 is led by seat 1: at step 2 seats 1 and 2 have played to it, and seat 0 has not.
    EXPECT_THAT(replayHand(record, 0, 2), SizeIs(13));
    // A step counts single cards, so a hand can shrink in the middle of a trick: after two cards
    // seats 1 and 2 hold 12 and the others still 13.
    EXPECT_THAT(replayHand(record, 2, 2), SizeIs(12));
    EXPECT_THAT(replayHand(record, 3, 2), SizeIs(13));
    EXPECT_THAT(replayHand(record, 3, 52), IsEmpty());
    // The ace first, then from the king down.
    EXPECT_EQ(replayHand(record, 1, 0).front(), 0x21);
    // By its byte the ace, 0x21, is the lowest card of the suit, so plain descending order would
    // put it last.
    EXPECT_EQ(replayHand(record, 1, 0)[1], 0x2D);
}

TEST_F(Replay, OpensPausedWithEveryHandOpenAndTheBoardAtAGlance) {
    open(playedBoard());
    ASSERT_TRUE(replay->hasRecord());
    EXPECT_FALSE(replay->isPlaying());
    for (const SeatId seat : kSeats) {
        EXPECT_THAT(hand(seat), SizeIs(13)) << seat;
        EXPECT_TRUE(replay->getCards().hand(viewOf(seat)).isOpen());
        EXPECT_EQ(spot(seat), kNoCard);
    }
    EXPECT_EQ(replay->getNodeByName<Text>("Label_Banker_text")->getString(), "西");
    EXPECT_EQ(replay->getNodeByName<Text>("Label_Dunshu_EW")->getString(), "EW:9");
    EXPECT_EQ(replay->getNodeByName<Text>("Label_nick1")->getString(), "牌友1");
    // The declarer sits in seat 2, which is view 0 here. Its partner in view 2 must not carry the
    // mark.
    EXPECT_TRUE(replay->getNodeByName("ImageView_Zhuang0")->isVisible());
    EXPECT_FALSE(replay->getNodeByName("ImageView_Zhuang2")->isVisible());
}

TEST_F(Replay, PlaysEveryCardInTurnUpToTheResultAndThenStartsAgainWithFullHands) {
    open(playedBoard());
    tap(playBox());
    ASSERT_TRUE(replay->isPlaying());

    const tagBRIDGERECORDER& record = replay->getRecord();
    for (int trick = 0; trick < kTricksPerBoard; ++trick) {
        for (int place = 0; place < 4; ++place) {
            awaitStep();
            ASSERT_FALSE(replay->isResultShown()) << "before card " << place << " of trick " << trick;
            // Turn order goes round from the leader: trick 0 is led by seat 1, so the cards fall
            // from seats 1, 2, 3 and 0.
            const SeatId seat = (record.tricks[trick].leader + place) % 4;
            const CardByte card = record.tricks[trick].cards[seat];
            EXPECT_EQ(spot(seat), card);
            // The card just played has left the hand: 13 - (trick + 1), so 12 after the first
            // trick and none after the last.
            EXPECT_THAT(hand(seat), SizeIs(12 - trick));
            // The slider keeps time with the cards, and only the last step is its end.
            if (trick == 0 && place == 0) {
                // The first card falls 1.5 seconds into a replay of 97.5, which is about 1.54 on
                // the slider's scale of 100.
                EXPECT_NEAR(replay->getProgress(), 1.5 * 100 / 97.5, 0.2);
            }
            EXPECT_LT(replay->getProgress(), 100);
        }
    }
    // After the 52 cards one more wait ends on the result, not on a card.
    awaitStep();
    ASSERT_TRUE(replay->isResultShown());
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_FALSE(playBox()->isSelected());
    EXPECT_EQ(replay->getProgress(), 100);
    EXPECT_FALSE(slider()->isBright());

    tap(replay->getResultPanel()->getNodeByName("Button_close"));
    EXPECT_FALSE(replay->isResultShown());
    tap(playBox());
    // The hands are full as soon as play is pressed, before the first card is due again; the next
    // step takes one card from the leader.
    for (const SeatId seat : kSeats) EXPECT_THAT(hand(seat), SizeIs(13));
    awaitStep();
    const SeatId leader = record.tricks[0].leader;
    EXPECT_EQ(spot(leader), record.tricks[0].cards[leader]);
    EXPECT_THAT(hand(leader), SizeIs(12));
}

TEST_F(Replay, PausingHoldsTheCardsAndTheProgressWhereTheyAre) {
    open(playedBoard());
    tap(playBox());
    awaitStep();
    awaitStep();
    tap(playBox());
    EXPECT_FALSE(replay->isPlaying());
    const float progress = replay->getProgress();
    // Far longer than the gap between two cards, so a timer still running would show in the step
    // or in the progress.
    runFor(10);
    EXPECT_EQ(replay->getStep(), 2);
    EXPECT_EQ(replay->getProgress(), progress);

    tap(playBox());
    awaitStep();
    // Play goes on with the third card; a pause does not send it back to the start.
    EXPECT_EQ(replay->getStep(), 3);
}

TEST_F(Replay, TheSliderJumpsAndWhilePausedShowsTheNewPlaceOnlyWhenPlayIsPressed) {
    open(playedBoard());
    // Position 50 leads to step 28. The extra half keeps a small rounding loss in the drag from
    // landing below it.
    slideTo(50.5f);
    EXPECT_EQ(replay->getStep(), 28);
    // The step has moved but the table has not: no card is laid out until play is pressed.
    for (const SeatId seat : kSeats) EXPECT_EQ(spot(seat), kNoCard);

    tap(playBox());
    awaitStep();
    // Step 28 is the first card of trick 7: each hand has played seven cards, and the leader an eighth.
    const tagTRICKINFO& trick = replay->getRecord().tricks[7];
    EXPECT_EQ(spot(trick.leader), trick.cards[trick.leader]);
    // The leader has played eight of its 13 cards and the next seat seven, which leaves 5 and 6.
    EXPECT_THAT(hand(trick.leader), SizeIs(5));
    EXPECT_THAT(hand(getNextSpeakSeatid(trick.leader)), SizeIs(6));

    // Past the last card, a replay that plays shows the result at once.
    slideTo(100);
    EXPECT_TRUE(replay->isResultShown());
    EXPECT_FALSE(replay->isPlaying());
}

TEST_F(Replay, TheSliderAtItsEndWhilePausedStartsAgainFromTheFirstCard) {
    open(playedBoard());
    slideTo(100);
    // The same slide that ends a running replay shows nothing while paused; the next press of play
    // starts from step 0, so the first wait ends at step 1.
    EXPECT_FALSE(replay->isResultShown());
    tap(playBox());
    awaitStep();
    EXPECT_EQ(replay->getStep(), 1);
    EXPECT_FALSE(replay->isResultShown());
}

TEST_F(Replay, TheResultShowsTheScoreThatTheTableShowedThoughTheRecordKeepsOnlyItsLowBytes) {
    open(playedBoard());
    // Play is started first so that the score button can be seen to stop it and to clear the check
    // box.
    tap(playBox());
    press("Button_score");
    ASSERT_TRUE(replay->isResultShown());
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_FALSE(playBox()->isSelected());

    EXPECT_EQ(resultFigure("Label1_num"), "120");
    EXPECT_EQ(resultFigure("Label2_num"), "300");  // the record's byte is 44
    EXPECT_EQ(resultFigure("Label5_num"), "30");
    // 120 for the tricks, 300 for the game and 30 for the over-trick. With the stored byte 44 in
    // place of 300 the total would come to 194.
    EXPECT_EQ(resultFigure("Label6_num"), "450");
    EXPECT_EQ(resultFigure("Label7_num"), "10");
    EXPECT_EQ(resultFigure("Label8_num"), "24");
}

TEST(ReplayResult, DefendersScoreTheUndertricksAndEachSideKeepsItsOwnSign) {
    tagBRIDGERECORDER record = playedBoard();
    // Four spades doubled and three down, not vulnerable.
    record.roundInfo.doubled = DOUBLE_X;
    // Ten tricks were needed, so seven are three down. Doubled and not vulnerable, they cost 100 +
    // 200 + 200 = 500.
    record.roundInfo.declarerTricks = 7;
    record.roundInfo.margin = -3;
    record.roundInfo.imps = -10;
    record.roundInfo.adjustedScore = -12;
    const TCMD_NOTIFY_MONEY_SCORE result = replayResult(record);
    EXPECT_EQ(result.parts.penalty, 500);
    // The margin of -3 is given without its sign; who gains shows in the signs below.
    EXPECT_EQ(result.tricksOverOrUnder, 3);
    // One figure for each seat: the declaring side, seats 0 and 2, loses what seats 1 and 3 win.
    // The IMPs and the adjusted scores follow the same pattern.
    EXPECT_THAT(result.scores, ElementsAreArray({-500, 500, -500, 500}));
    EXPECT_THAT(result.imps, ElementsAreArray({-10, 10, -10, 10}));
    EXPECT_THAT(result.adjustedScores, ElementsAreArray({-12, 12, -12, 12}));
}

TEST_F(Replay, APassedOutBoardShowsItsResultAtTheFirstStep) {
    tagBRIDGERECORDER record = playedBoard();
    record.calls = {CALL_PASS, CALL_PASS, CALL_PASS, CALL_PASS};
    record.callCount = 4;
    // Every trace of the play has to go along with the auction: the tricks, their count, the cards
    // by seat and the round's figures. What is left is still a valid record, with nothing to play.
    record.tricks.fill(tagBRIDGERECORDER::kNoTrick);
    record.trickCount = 0;
    record.cardsPlayed = {};
    record.roundInfo = {};
    open(record);
    ASSERT_TRUE(replay->hasRecord());
    tap(playBox());
    // There is no card to wait for, so this wait must end on the result.
    awaitStep();
    ASSERT_TRUE(replay->isResultShown());
    EXPECT_EQ(resultFigure("Label6_num"), "0");
}

TEST_F(Replay, TheAuctionReviewPausesTheReplayAndClosesAtATap) {
    open(playedBoard());
    tap(playBox());
    awaitStep();
    press("Button_callRecord");
    EXPECT_TRUE(replay->getBiddingBox()->isVisible());
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_FALSE(playBox()->isSelected());

    tap(scene()->getContentSize().centre());
    EXPECT_FALSE(replay->getBiddingBox()->isVisible());
    // The tap that closes the review must not reach anything beneath it that leads to the lobby.
    EXPECT_EQ(lobbies, 0);
}

TEST_F(Replay, TheBottomHandStandsOnTheBarWhileItShowsClearOfTheTrickAndLiesLowWithoutIt) {
    // The lowest and the highest edge of what a node draws, in the window.
    const auto extent = [](Node& node) {
        // The bounds start inverted, so the first box that is drawn sets both. lowest() is needed
        // here because min() of a float is the smallest positive value, not the most negative.
        // Empty boxes are skipped, since they would stretch the range without showing anything.
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        forEachDrawn(node, [&](Node& drawn) {
            const Rect box = drawn.getWorldBox();
            if (box.isEmpty()) return;
            low = std::min(low, box.y);
            high = std::max(high, box.maxY());
        });
        return std::pair(low, high);
    };
    open(playedBoard());
    KfzHandTileBase& bottom = replay->getCards().hand(VIEW_BOTTOM);
    const float barTop = replay->getNodeByName("ImageView_diban")->getWorldBox().maxY();
    // One unit of slack is allowed here and below for rounding in the layout.
    EXPECT_GE(extent(bottom).first, barTop - 1);

    // Paused once the bottom seat has a card in the trick: the bar stays, and so does the card.
    tap(playBox());
    // The bottom seat is the second to play in trick 0, so two steps are enough; the check for the
    // result ends the loop if its card never comes.
    const SeatId own = replay->getRecord().recordSeat;
    while (spot(own) == kNoCard && !replay->isResultShown()) awaitStep();
    tap(playBox());
    runFor(1);
    ASSERT_NE(spot(own), kNoCard);
    EXPECT_TRUE(replay->isOptionShown());
    EXPECT_GE(extent(bottom).first, barTop - 1);
    // The hand's upper edge stays under the lower edge of the card in the trick, so raising the
    // hand onto the bar does not cover it.
    EXPECT_LE(extent(bottom).second, extent(replay->getCards().spot(VIEW_BOTTOM)).first + 1);

    tap(playBox());
    // The bar goes away by itself while the replay runs. A second more than its time leaves room
    // for the movement.
    runFor(HuiguScene::kOptionSeconds + 1);
    EXPECT_FALSE(replay->isOptionShown());
    EXPECT_LT(extent(bottom).first, barTop - 40);
}

TEST_F(Replay, TheMenuButtonAndTheBackKeyGoToTheLobbyWhichReopensTheSavedDeals) {
    open(playedBoard());
    press("Button_menu");
    EXPECT_EQ(lobbies, 1);
    EXPECT_TRUE(PlayerInfoModel::Get()->reopensSavedDeals);

    // Cleared again, so that the back key has to set the flag by itself and cannot pass on what
    // the button did.
    PlayerInfoModel::Get()->reopensSavedDeals = false;
    EXPECT_EQ(replay->onKeyBackReleased(), 1);
    EXPECT_EQ(lobbies, 2);
    EXPECT_TRUE(PlayerInfoModel::Get()->reopensSavedDeals);
}

TEST_F(Replay, ARecordThatCannotBePlayedBackIsNotShownAndSaysSo) {
    tagBRIDGERECORDER twice = playedBoard();
    // Seat 1's first card, 0x21, becomes seat 0's 0x11: one card is there twice and another is
    // missing.
    twice.cardsPlayed[1][0] = twice.cardsPlayed[0][0];
    tagBRIDGERECORDER strayTrick = playedBoard();
    // 0x4D is the king that seat 3 plays to the last trick. Seat 2 holds only bytes from 0x31 to
    // 0x3D, so trick 5 contradicts the cards listed by seat.
    strayTrick.tricks[5].cards[2] = 0x4D;

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no file", [] {}},
        {"cut short", [] { files::write(SavedDeals::getRecordFolder(true) + kName, "1 0 0 2 3 "); }},
        {"a card dealt twice",
         [&] { files::write(SavedDeals::getRecordFolder(true) + kName, *encodeDealRecord(twice)); }},
        {"a trick of cards never held",
         [&] { files::write(SavedDeals::getRecordFolder(true) + kName, *encodeDealRecord(strayTrick)); }},
        {"a name out of the folder", [this] { entry.fileName = "../" + std::string(kName); }},
    };
    for (const auto& [what, make] : cases) {
        // Each case starts with no file and the usual name. make() comes after both, because a
        // case may write the file or change the name.
        Utils::deleteFile(SavedDeals::getRecordFolder(true) + kName);
        entry.fileName = kName;
        make();
        openSaved();
        EXPECT_FALSE(replay->hasRecord()) << what;
        EXPECT_THAT(toasts(), testing::Contains("牌局记录已损坏，无法打开")) << what;
        for (const SeatId seat : kSeats) EXPECT_THAT(hand(seat), IsEmpty()) << what;
        EXPECT_FALSE(replay->getNodeByName("Panel_User1")->isVisible()) << what;

        tap(playBox());
        // The first card would be due after 1.5 seconds, so three seconds show that play does not
        // start.
        runFor(3);
        EXPECT_FALSE(replay->isPlaying()) << what;
        EXPECT_FALSE(replay->isResultShown()) << what;
        EXPECT_EQ(replay->onKeyBackReleased(), 1) << what;
    }
    // Each case leaves once, by the back key, so that way out works even with no deal to show.
    EXPECT_EQ(lobbies, std::size(cases));
}

}  // namespace
