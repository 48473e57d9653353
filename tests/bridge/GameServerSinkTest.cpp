/*
 * Plays boards of bridge against the game server and checks whom it seats, how long it waits,
 * which requests it refuses and what happens when it is called from inside its own deliveries. A
 * test starts a board with onGameStart, sends calls and cards through the test table, and moves
 * the scheduler forward by simulated time. The table keeps the delivered messages in order, and
 * nearly all checks read them from there. A hook that runs at each delivery lets a test act,
 * restart or destroy the server in the middle of a message.
 */
#include "bridge/server/GameServerSink.h"

#include <set>

#include "bridge/TestTable.h"
#include "bridge/server/GsERMJCardDealer.h"
#include "core/Random.h"
#include "support/EngineTest.h"
#include "support/Notation.h"

namespace {

using notation::card;
using testing::ElementsAre;

class GameServer : public EngineTest {
protected:
    // A fixed seed makes the deals and the computer players the same on every run.
    GameServer() { fixRandomSeed(1); }

    /// The whole seconds that pass until the table next says something; -1 when it says nothing for a minute.
    int secondsToNextMessage(const TestTable& table) {
        // Each step is six frames of a sixtieth, a tenth of a second. Whole division drops the
        // rest: a message heard in step 153 gives 15. The list of messages must not be cleared
        // during the wait, since only its growth is noticed.
        constexpr int kSteps = 10;
        const std::size_t before = table.heard.size();
        for (int step = 0; step < 60 * kSteps; ++step) {
            for (int frame = 0; frame < 60 / kSteps; ++frame) {
                engine::Scheduler::getInstance().update(1.0 / 60);
                if (table.heard.size() > before) return step / kSteps;
            }
        }
        return -1;
    }

    /// The tutorial's board, up to the opening lead.
    static void bidOneSpade(TestTable& table) {
        // Starts the board itself, so it may also be used on a table whose board is still open. A
        // failed assertion returns from this helper only, not from the test that called it.
        table.server->onGameStart();
        ASSERT_TRUE(table.call(notation::call("1S")));
        ASSERT_TRUE(table.skipTo(CMD_ROUND_INFO));
    }
};

TEST_F(GameServer, SeatsTheUserAndThreeDifferentComputerPlayers) {
    std::set<uint32_t> everSeated;
    std::set<SeatId> everNorth;
    for (int i = 0; i < 30; ++i) {
        TestTable table;
        table.server->onGameStart();
        everNorth.insert(table.last<RoundImpMsg>().north);

        std::set<uint32_t> uins;
        ASSERT_EQ(table.seated.size(), 4u);
        for (const SeatId seat : kSeats) {
            const GsPlayerInfo& player = table.seated[seat];
            EXPECT_EQ(player.seat, seat);
            EXPECT_EQ(player.uin == 4711, seat == 0);
            EXPECT_EQ(player.headUrl, seat == 0 ? "" : "headicon_" + std::to_string(player.uin) + ".png");
            uins.insert(player.uin);
        }
        EXPECT_EQ(uins.size(), 4u);
        // Merging moves entries out of the small set, so its size has to be checked first.
        everSeated.merge(uins);
    }
    // Thirty tables are enough, with this seed, to seat all six computer players and to put north
    // at each of the four seats.
    EXPECT_THAT(everSeated, ElementsAre(1, 2, 3, 4, 5, 6, 4711));
    EXPECT_EQ(everNorth.size(), 4u);
}

TEST(Dealer, SeedsTheGeneratorBeforeItsFirstShuffle) {
    // Each call puts the generator into the same state before the shuffle. If the first result
    // still differs, the dealer has seeded it anew; if the next two agree, it does so only once.
    const auto shuffleFromAKnownState = [] {
        srand48(1);
        GsERMJCardDealer::instance().resetCardDealer();
        return GsERMJCardDealer::instance().getCards(52);
    };
    const CardList first = shuffleFromAKnownState(), second = shuffleFromAKnownState();
    EXPECT_NE(first, second);
    EXPECT_EQ(second, shuffleFromAKnownState());
}

TEST_F(GameServer, KeepsItsDelaysWhenTheUserDoesNothing) {
    TestTable table;
    for (int board = 0; board < 8; ++board) {
        table.heard.clear();
        table.server->onGameStart();
        SeatId turn = table.last<SendCardsMsg>().dealer;
        // The first wait of a board is 6 seconds when a computer player deals, and later computer
        // calls take 1. The user gets 15 seconds from the start, and then a pass is made in the
        // user's name.
        for (int computerDelay = 6; table.count(CMD_ROUND_INFO) == 0; computerDelay = 1) {
            ASSERT_EQ(secondsToNextMessage(table), turn == 0 ? 15 : computerDelay);
            ASSERT_TRUE(turn != 0 || table.last<CallMsg>().call == CALL_PASS);
            turn = getNextSpeakSeatid(turn);
        }

        const tagROUNDINFO round = table.last<RoundInfoMsg>().round;
        turn = round.openingLeader;
        for (int played = 0; played < 52; ++played) {
            // When the user's side has the contract, the user plays the cards of seat 2 as well,
            // so that seat gets the long delay too.
            const bool usersTurn = turn == 0 || (turn == 2 && onSameSide(0, round.declarer));
            // A finished trick stays on the table for 2 seconds. Card 4 on the user's turn thus
            // takes 2 + 15 = 17, and card 48 takes 2 + 0, because the last trick is played without
            // waiting for anyone.
            const int pause = played > 0 && played % 4 == 0 ? 2 : 0;
            const int thinking = played >= 48 ? 0 : usersTurn ? 15 : 1;
            ASSERT_EQ(secondsToNextMessage(table), pause + thinking) << "card " << played;
            turn = table.last<OutCardMsg>().nextSeat;
        }
        EXPECT_EQ(secondsToNextMessage(table), 2);
        EXPECT_EQ(table.ids().back(), CMD_GAME_END);
    }
    EXPECT_EQ(secondsToNextMessage(table), -1);
}

TEST_F(GameServer, ARefusedRequestGetsNoAnswerAndLeavesTheClockRunning) {
    TestTable table;
    EXPECT_FALSE(table.call(CALL_PASS)) << "before the deal";
    // The deal moves on only after a finished board, so each board in which someone else deals is
    // played out until the user is the dealer.
    do {
        table.server->onGameStart();
    } while (table.last<SendCardsMsg>().dealer != 0 && table.skipTo(CMD_GAME_END));
    // Uses up 10 of the user's 15 seconds, which leaves 5 to be found again after the pause.
    runFor(10);

    const std::size_t before = table.heard.size();
    // Wrong in turn: call bytes that are not accepted, a card during the auction, other seats
    // speaking, a body cut short, and a body of another request's type.
    for (const CallByte call : {0, 36, 37, 39, 255}) table.call(call);
    table.play(table.last<SendCardsMsg>().cards[0]);
    const GameBytes pass = encodeGameMsg(CallRequest{.call = CALL_PASS});
    for (const SeatId seat : {-1, 1, 4}) table.server->onGameMessage(CMD_REQ_CALL, seat, pass);
    table.server->onGameMessage(CMD_REQ_CALL, 0, GameBytesView(pass).first(2));
    table.server->onGameMessage(CMD_REQ_TRUSTEE, 0, pass);
    EXPECT_EQ(table.heard.size(), before);

    table.server->parseGame();
    EXPECT_EQ(secondsToNextMessage(table), -1);
    table.server->resumeGame();
    // The pause lasted a minute but used none of the 5 seconds: at 14.9 nothing has come, at 15.1
    // the time-out has. A refused request that restarted the clock would fail here.
    runFor(4.9);
    EXPECT_EQ(table.heard.size(), before);
    runFor(0.2);
    EXPECT_EQ(table.heard.size(), before + 1);
}

TEST_F(GameServer, APassedOutBoardTakesNoCallUntilTheNextDeal) {
    TestTable table(ZONE_TUTORIAL);
    table.server->onGameStart();
    ASSERT_TRUE(table.call(CALL_PASS));
    ASSERT_TRUE(table.skipTo(CMD_PASSED_OUT));
    for (const SeatId seat : kSeats) {
        table.server->onGameMessage(CMD_REQ_CALL, seat, encodeGameMsg(CallRequest{.call = 1}));
    }
    EXPECT_EQ(secondsToNextMessage(table), -1);
    // Only three calls are announced; the board then ends with its own message and not with a
    // fourth call. The late calls have added nothing.
    EXPECT_THAT(table.ids(), ElementsAre(31, 6, 27, 27, 27, 43));

    table.server->onGameStart();
    EXPECT_EQ(table.last<SendCardsMsg>().dealer, 1);
}

TEST_F(GameServer, TheTutorialWaitsForTheUserUntilTheLastTrick) {
    TestTable table(ZONE_TUTORIAL);
    table.server->onGameStart();
    EXPECT_EQ(table.last<RoundImpMsg>().north, 0);
    EXPECT_THAT(table.last<SendCardsMsg>().cards,
                testing::ElementsAreArray(notation::cards("S2 S3 S4 S5 S7 ST SJ SA H5 HQ HA C4 CA")));
    EXPECT_EQ(secondsToNextMessage(table), -1);

    // The board above was never finished, so this new start leaves the deal with the user, who can
    // call at once.
    bidOneSpade(table);
    ASSERT_TRUE(table.skipTo(CMD_OUT_CARD));
    EXPECT_EQ(table.last<OutCardMsg>().cards[0], card("CQ"));
    CardList cards = table.last<DummyCardsMsg>().cards;
    for (const CardByte own : table.last<SendCardsMsg>().cards) cards.push_back(own);

    int cardsByTheUser = 0;
    while (!table.skipTo(CMD_GAME_END)) {
        // Offers the 26 cards of both hands until the server accepts one, so the test needs no
        // knowledge of which hand is to play or which suit must be followed.
        ASSERT_TRUE(std::ranges::any_of(cards, [&](CardByte choice) { return table.play(choice); }));
        ++cardsByTheUser;
    }
    // Two cards in each of twelve tricks; the thirteenth plays itself.
    EXPECT_EQ(cardsByTheUser, 24);
}

TEST_F(GameServer, ARequestFromInsideADeliveryKeepsTheMessagesInOrder) {
    // The user's pass ends the auction, and the user leads before hearing of the contract.
    TestTable table;
    bool led = false;
    table.whenHeard = [&](int id) {
        if (id != CMD_CALL || table.last<CallMsg>().closingSeat == kNoSeat) return;
        // Succeeds only when the opening lead is the user's; otherwise the board is played out and
        // another one is dealt.
        led = table.play(table.last<SendCardsMsg>().cards[0]);
    };
    while (!led) {
        table.heard.clear();
        table.server->onGameStart();
        ASSERT_TRUE(table.skipTo(CMD_ROUND_INFO));
        if (!led) table.skipTo(CMD_GAME_END);
    }
    const std::vector<int> ids = table.ids();
    // The card is accepted while the closing call is still being delivered, yet it must come after
    // the contract and the dummy's cards.
    EXPECT_THAT(std::span(ids).last(4), ElementsAre(27, 28, 30, 8));
    EXPECT_EQ(secondsToNextMessage(table), 1) << "the clock is the next player's, not the leader's";
}

TEST_F(GameServer, TheNextBoardMayStartInsideAnyDelivery) {
    for (const GameCmdId id : {CMD_ROUND_IMP, CMD_SEND_CARDS, CMD_CALL, CMD_DUMMY_CARDS, CMD_GAME_END}) {
        SCOPED_TRACE(+id);
        TestTable table;
        bool restarted = false;
        table.whenHeard = [&](int heard) {
            // The flag is set only at the wanted message and lets the restart happen once; without
            // it the new board would restart itself at the same message again.
            if (heard != id || std::exchange(restarted, true)) return;
            table.heard.clear();
            table.server->onGameStart();
        };
        table.server->onGameStart();
        ASSERT_TRUE(table.skipTo(CMD_GAME_END));
        EXPECT_EQ(table.ids().front(), CMD_ROUND_IMP);
        // Anything left over from the interrupted board would show up as an extra message here.
        EXPECT_EQ(table.count(CMD_SEND_CARDS), 1u);
        EXPECT_EQ(table.count(CMD_OUT_CARD), 52u);
        const SeatId north = table.last<RoundImpMsg>().north;
        // Only a board that has reached its end hands the deal to the next seat; a board cut off
        // earlier is dealt again by the same one.
        EXPECT_EQ(table.last<SendCardsMsg>().dealer, id == CMD_GAME_END ? getNextSpeakSeatid(north) : north);
    }
}

TEST_F(GameServer, TheServerMayBeDestroyedInsideAnyDelivery) {
    for (const int id : {31, 6, 27, 28, 30, 8, 15}) {
        TestTable table;
        table.whenHeard = [&](int heard) {
            // Destroys the server while its own method is still on the call stack, so after a
            // delivery it may not touch its members without knowing that it still exists. Nothing
            // more may be heard either.
            if (heard == id) table.server.reset();
        };
        table.server->onGameStart();
        table.skipTo(CMD_GAME_END);
        EXPECT_EQ(table.ids().back(), id);
        EXPECT_EQ(table.server, nullptr);
    }
}

}  // namespace
