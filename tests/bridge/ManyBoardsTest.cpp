// Whole boards against a user who tries anything, judged from the messages alone.

#include <random>
#include <set>

#include "bridge/TestTable.h"
#include "core/Random.h"
#include "support/EngineTest.h"

namespace {

/// Acts on most of its turns with whatever the table will take, and lets the others time out.
class RestlessUser {
public:
    // The user has a generator of its own, so its choices do not disturb the random numbers used
    // for the deals.
    RestlessUser(TestTable& table, unsigned seed) : m_table(table), m_random(seed) {}

    void playBoard() {
        m_table.heard.clear();
        // Delivers the user's hand before it returns, which is why the cards can be read just
        // below.
        m_table.server->onGameStart();
        m_cards.clear();
        for (const CardByte card : m_table.last<SendCardsMsg>().cards) m_cards.push_back(card);
        // The hook keeps a pointer to this user and stays in place after the board, so the user
        // must live for as long as the table may deliver. One delivery in four is answered from
        // inside, which also tests requests that arrive in the middle of a message.
        m_table.whenHeard = [this](int id) {
            // Adds the dummy's hand to the user's own, because the user may have to play from
            // both; a card from the wrong hand is simply refused.
            if (id == CMD_DUMMY_CARDS) MJUtil::linkList(m_cards, m_table.last<DummyCardsMsg>().cards);
            if (m_random() % 4 == 0) tryToAct();
        };
        // The limit ends a board that has got stuck, and the order check then fails instead of the
        // test running for ever.
        for (int step = 0; step < 1000 && !isOver(); ++step) {
            tryToAct();
            TestTable::skip();
        }
    }

private:
    bool isOver() const {
        // The first element of a message is its id. There has to be at least one message, which
        // holds once a board has started.
        return m_table.heard.back()[0] == CMD_GAME_END || m_table.heard.back()[0] == CMD_PASSED_OUT;
    }

    void tryToAct() {
        if (m_table.heard.back()[0] == CMD_OUT_CARD || m_table.heard.back()[0] == CMD_ROUND_INFO) {
            m_table.play(m_cards[m_random() % m_cards.size()]);
        } else {
            // Pass, double, redouble and a random number from 0 to 15 are equally likely. The
            // number is drawn even when another call is chosen, so each attempt uses up two draws.
            // Many attempts are refused, and that is intended.
            const CallByte calls[] = {CALL_PASS, CALL_DOUBLE, CALL_REDOUBLE,
                                      static_cast<CallByte>(m_random() % 16)};
            m_table.call(calls[m_random() % std::size(calls)]);
        }
    }

    TestTable& m_table;
    std::minstd_rand m_random;
    CardList m_cards;
};

void expectOrder(const TestTable& table) {
    // Only the number of calls is taken from the board itself; the rest is fixed. A passed-out
    // board fails here, as it has neither a contract nor cards.
    std::vector<int> ids{CMD_ROUND_IMP, CMD_SEND_CARDS};
    ids.insert(ids.end(), table.count(CMD_CALL), CMD_CALL);
    ids.insert(ids.end(), {CMD_ROUND_INFO, CMD_DUMMY_CARDS});
    ids.insert(ids.end(), 52, CMD_OUT_CARD);
    ids.push_back(CMD_GAME_END);
    ASSERT_EQ(table.ids(), ids);
}

void expectAuction(const std::vector<CallMsg>& calls, const tagROUNDINFO& round) {
    Contract contract;
    SeatId turn = round.dealer, bidder = kNoSeat;
    for (const CallMsg& call : calls) {
        ASSERT_EQ(call.seat, turn);
        // Compares addresses, not values, so that only the last call of the list may name a
        // closing seat.
        ASSERT_EQ(call.closingSeat, &call == &calls.back() ? turn : kNoSeat);
        if (isBid(call.call)) {
            ASSERT_GT(call.call, contract.bid);
            // A new bid replaces the whole contract and so cancels an earlier double.
            contract = {call.call};
            bidder = turn;
        } else if (call.call != CALL_PASS) {
            contract.doubled = call.call == CALL_DOUBLE ? DOUBLE_X : DOUBLE_XX;
        }
        turn = (turn + 1) % 4;
    }
    EXPECT_EQ((Contract{round.contract, round.doubled}), contract);
    EXPECT_EQ(round.trumps, getCallColor(contract.bid));
    // Only the side is compared, because the declarer may be the partner of the last bidder,
    // having named the suit first.
    EXPECT_EQ(round.declarer % 2, bidder % 2);
    EXPECT_EQ(round.openingLeader, (round.declarer + 1) % 4);
}

/// Also gathers each seat's cards and counts the declarer's tricks.
void expectPlay(const std::vector<OutCardMsg>& plays, const tagROUNDINFO& round, Deal& hands, int& tricks) {
    std::set<std::pair<SeatId, CardSuit>> voids;
    SeatId turn = round.openingLeader;
    for (int i = 0; i < 52; ++i) {
        // The lead is the first card of the same trick: card 6 belongs to the trick that began
        // with card 4.
        const OutCardMsg &play = plays[i], &lead = plays[i - i % 4];
        const CardSuit suit = getCardColor(play.cards[0]), suitLed = getCardColor(lead.cards[0]);
        // A seat that has once failed to follow a suit must not show that suit later. The check
        // needs no knowledge of the hands, which are only being gathered here.
        ASSERT_FALSE(voids.contains({play.seat, suit})) << "a revoke";
        if (suit != suitLed) voids.insert({play.seat, suitLed});
        hands[play.seat].push_back(play.cards[0]);

        const auto power = [&](const OutCardMsg& one) {
            const CardSuit its = getCardColor(one.cards[0]);
            // Tuples compare from left to right: any trump beats any other card, then the suit led
            // beats a discard, and only then does strength count.
            return std::tuple(its == round.trumps, its == suitLed, strengthOf(one.cards[0]));
        };
        // Looks at four plays in a row starting from the lead, and only once the trick is full.
        // The winner leads next; after card 51 the next seat is 4, which is no seat.
        const SeatId winner = i % 4 == 3 ? std::ranges::max(std::span(&lead, 4), {}, power).seat : kNoSeat;
        const SeatId next = i == 51 ? 4 : winner != kNoSeat ? winner : (turn + 1) % 4;
        // True for cards 23 to 26: it begins with the last card of the sixth trick and ends before
        // the last card of the seventh.
        const int inSeventhTrick = (i + 1) / 4 == 6;
        ASSERT_EQ(std::tuple(play.seat, play.nextSeat, play.leader, play.winner, play.cardsLeft, play.flag),
                  std::tuple(turn, next, lead.seat, winner, 12 - i / 4, inSeventhTrick));
        if (winner != kNoSeat && winner % 2 == round.declarer % 2) ++tricks;
        turn = next;
    }
}

// Takes the hands by value, as they are sorted here from playing order into the order in which
// they were shown.
void expectHandsAsShown(const TestTable& table, Deal hands, SeatId declarer) {
    std::set<CardByte> different;
    for (CardList& hand : hands) {
        std::ranges::sort(hand, inHandOrder);
        different.insert(hand.begin(), hand.end());
    }
    EXPECT_EQ(different.size(), 52u);
    EXPECT_TRUE(std::ranges::equal(table.last<SendCardsMsg>().cards, hands[0]));

    const DummyCardsMsg shown = table.last<DummyCardsMsg>();
    // Normally the declarer's partner is shown: seat 1 for declarer 3. When seat 2 declares, the
    // partner is the user, who already sees that hand, so the declarer's own cards are shown
    // instead.
    EXPECT_EQ(shown.seat, declarer == 2 ? 2 : (declarer + 2) % 4);
    EXPECT_EQ(shown.flag, declarer == 2 ? -1 : 1);
    EXPECT_EQ(shown.cards, hands[shown.seat]);
}

void expectSoundBoard(const TestTable& table, int boardNumber) {
    // Comes first because the later steps rely on it: they index 52 plays and read messages that
    // must be there.
    ASSERT_NO_FATAL_FAILURE(expectOrder(table));
    const SeatId north = table.last<RoundImpMsg>().north;
    const tagROUNDINFO round = table.last<RoundInfoMsg>().round;
    // The deal moves one seat with each board, counted from 1. With north at seat 2, board 4 is
    // dealt by (2 + 3) % 4 = 1.
    EXPECT_EQ(round.dealer, (north + boardNumber - 1) % 4);
    EXPECT_EQ(round.vulnerability, vulnerabilityOfBoard(boardNumber));
    expectAuction(table.all<CallMsg>(), round);

    Deal hands;
    int tricks = 0;
    ASSERT_NO_FATAL_FAILURE(expectPlay(table.all<OutCardMsg>(), round, hands, tricks));
    expectHandsAsShown(table, hands, round.declarer);

    const auto result = table.last<TCMD_NOTIFY_MONEY_SCORE>();
    // Turns a seat into a compass direction. Adding 4 avoids a negative remainder: declarer 0 with
    // north at 3 gives 1.
    const bool vulnerable =
        isVulnerable(static_cast<Compass>((round.declarer + 4 - north) % 4), round.vulnerability);
    EXPECT_EQ(result.declarerTricks, tricks);
    EXPECT_EQ(result.scores[round.declarer],
              scoreBoard({round.contract, round.doubled}, vulnerable, tricks).forDeclarer());
}

class ManyBoards : public EngineTest, public testing::WithParamInterface<unsigned> {};

TEST_P(ManyBoards, AreSoundFromDealToScore) {
    constexpr int kTables = 25, kBoardsAtEach = 20;
    // Each seed plays 25 tables of 20 boards. The users' seeds do not overlap: parameter 1 gives
    // 25 to 49, and parameter 2 starts at 50.
    fixRandomSeed(GetParam());
    std::set<SeatId> declarers;
    for (int i = 0; i < kTables; ++i) {
        TestTable table;
        RestlessUser user(table, GetParam() * kTables + i);
        for (int board = 1; board <= kBoardsAtEach; ++board) {
            user.playBoard();
            expectSoundBoard(table, board);
            // Stops at the first bad board, also after a mere EXPECT, so that the message names
            // the board where the trouble began.
            ASSERT_FALSE(HasFailure()) << "table " << i << ", board " << board;
            declarers.insert(table.last<RoundInfoMsg>().round.declarer);
        }
    }
    EXPECT_EQ(declarers.size(), 4u) << "the user has declared, been dummy and defended";
}

// The end of the range is not included, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, ManyBoards, testing::Range(1u, 7u));

TEST_F(ManyBoards, TheTutorialDealIsSoundToo) {
    // This test runs once and not for each seed, so it must not ask for the parameter.
    TestTable table(ZONE_TUTORIAL);
    RestlessUser user(table, 1);
    int board = 0;
    do {
        user.playBoard();
        // Passed-out boards count too, because they also move the deal on and the dealer is
        // checked against the board number.
        ++board;
    } while (table.ids().back() == CMD_PASSED_OUT);
    expectSoundBoard(table, board);
}

}  // namespace
