/*
 * Plays short auctions and card sequences on a Board and checks what it accepts, who declares, who
 * is on turn and who wins a trick, then checks the order of cards in a hand and a deck. Boards are
 * built from text: calls first, then hands, then cards played. Seat 0 calls first on these boards,
 * and the expected seats are counted from there.
 */
#include "rules/Board.h"

#include "rules/TestBoard.h"

namespace {

using notation::card;
using testing::ElementsAre;

TEST(Auction, AcceptsOnlyLawfulCalls) {
    const struct {
        const char *before, *accepted, *refused;
    } cases[] = {
        {"", "P 1C 7N", "X XX"},        {"1H", "P X 1S 2C", "XX 1H 1D"},
        {"1N P", "P 2C", "X XX 1N 1S"},  // partner's bid
        {"1H P P", "X", "XX"},          {"1H X", "XX 1S", "X"},
        {"1H X P", "P", "X XX"},  // partner's double
        {"1H X P P", "XX", "X"},        {"1H X XX", "P 2C", "X XX"},
        {"1H X XX P", "P", "X XX"},     {"1H X XX 2C", "X", "XX"},  // a new bid is undoubled
        {"7N", "P X", "7N 7S"},         {"1H P P P", "", "P X 2C"},
        {"P P P P", "", "P 1C"},
    };
    for (const auto& [before, accepted, refused] : cases) {
        SCOPED_TRACE(before);
        // A fresh board for each call keeps one accepted call from changing what the next may be.
        // The inner parentheses matter: before is a plain pointer, and before + ' ' would move it
        // on by 32 characters.
        for (const std::string& call : notation::words(accepted)) boardAfter(before + (' ' + call));
        Board board = boardAfter(before);
        // One board serves for all refusals, because a refused call must leave it as it was; the
        // size check at the end confirms that.
        for (const std::string& call : notation::words(refused)) {
            EXPECT_FALSE(board.call(board.seatOnTurn(), notation::call(call))) << call;
        }
        // Calls run from 1 to 38, so 0 and 39 lie just outside. The other two would be negative if
        // read as signed bytes.
        for (const CallByte noCall : {0, 39, 0x80, 0xFF})
            EXPECT_FALSE(board.call(board.seatOnTurn(), noCall));
        EXPECT_FALSE(board.call(getNextSpeakSeatid(board.seatOnTurn()), CALL_PASS));
        EXPECT_EQ(board.data().getCalls().size(), notation::words(before).size());
    }
}

// In the second case seat 0 names spades first, but for the losing side, so seat 1 declares and
// not its partner 3. With five strains to a level, (38 - 1) % 5 is 2, the place of hearts, and (36
// - 1) % 5 is 0, that of clubs, which is why those calls could pass for bids.
TEST(Auction, TheFirstOfTheSideToNameTheStrainDeclares) {
    const struct {
        const char *calls, *contract;
        SeatId declarer;
    } cases[] = {
        {"P P 1H P 2H P P P", "2H", 2},  // a pass, 38, must not count as a heart bid
        {"1S 2S P 3S X P P P", "3SX", 1},
        {"P 1D X XX 2C P 3C X XX P P P", "3CXX", 0},  // nor a double, 36, as a club bid
        {"P P P 1N X 2C P 3N P P P", "3N", 3},
    };
    for (const auto& [calls, contract, declarer] : cases) {
        const Board board = boardAfter(calls);
        EXPECT_EQ(notation::toText(board.data().getContract()), contract);
        EXPECT_EQ(board.declarer(), declarer) << calls;
        EXPECT_EQ(board.seatOnTurn(), getNextSpeakSeatid(declarer));
    }
}

// Eighteen boards run two past the cycle, so the last two vulnerabilities, 0 and 1, repeat the
// first two. Passing a board out ends it before the next deal.
TEST(Board, DealerAndVulnerabilityGoRoundInSixteenBoards) {
    Board board(COMPASS_WEST);
    std::string dealers, vulnerabilities;
    for (int i = 0; i < 18; ++i) {
        board.deal({});
        dealers += std::to_string(board.seatOnTurn());
        vulnerabilities += std::to_string(board.data().getVulnerability());
        makeCalls(board, "P P P P");
    }
    EXPECT_EQ(dealers, "123012301230123012");
    EXPECT_EQ(vulnerabilities, "012312302301301201");
}

// Hands of seats 0 to 3, with suits in the order spades, hearts, diamonds, clubs: seat 0 holds S2
// H3, seat 1 HA H2, seat 2 DA CA and seat 3 HK H4.
constexpr const char* kEnding = "2.3.. .A2.. ..A.A .K4..";

TEST(Play, RefusesCardsOutOfTurnNotHeldOrRevoking) {
    Board board = boardAfter("1S P P", kEnding);
    // Seat 3 is on turn to call and holds this card, so only the open auction stands against it.
    EXPECT_FALSE(board.play(3, card("HK"))) << "during the auction";
    makeCalls(board, "P");
    EXPECT_FALSE(board.play(3, card("HK")));
    EXPECT_FALSE(board.play(1, card("HK")));
    EXPECT_FALSE(board.play(1, kNoCard));
    playCards(board, "HA");

    // From here seat 0 plays for dummy, seat 2, which may no longer play for itself. The card
    // still leaves dummy's hand, as the last check shows.
    board.letPartnerPlay(2);
    EXPECT_FALSE(board.play(2, card("DA")));
    EXPECT_FALSE(board.play(0, card("H3"))) << "declarer's own card on dummy's turn";
    EXPECT_TRUE(board.play(0, card("DA")));
    playCards(board, "H4");
    // Hearts were led and seat 0 still holds H3, so a spade would revoke.
    EXPECT_FALSE(board.play(0, card("S2")));
    EXPECT_TRUE(board.play(0, card("H3")));
    EXPECT_THAT(board.hand(2).getOutCards(), ElementsAre(card("DA")));
}

TEST(Play, TheHighestTrumpWinsElseTheHighestCardOfTheSuitLed) {
    const struct {
        const char* calls;
        SeatId secondWinner;
    } cases[] = {{"1S P P P", 0}, {"1C P P P", 2}, {"1N P P P", 3}};
    for (const auto& [calls, secondWinner] : cases) {
        // HA wins the first trick for seat 1, which then leads H2 to CA, HK and S2. Spades as
        // trumps let S2 win, clubs CA, and no trumps HK. Seats 0 and 2 are the declaring side, so
        // a win by seat 3 leaves it with no trick.
        Board board = boardAfter(calls, kEnding, "HA DA H4 H3");
        EXPECT_EQ(board.seatOnTurn(), 1);
        playCards(board, "H2 CA HK S2");
        EXPECT_EQ(board.seatOnTurn(), secondWinner) << calls;
        EXPECT_EQ(board.declarerTricks(), secondWinner == 3 ? 0 : 1);
    }
}

TEST(Hand, KeepsItsTwoOrdersAndIgnoresWhatIsNoCard) {
    GsHandCard hand;
    // The high half of a card byte is the suit and the low half the rank, 1 to 13 with the ace as
    // 1. The whole hand sorts aces high, while a suit's list goes by plain number, so its ace
    // comes first. Deleting 0x13, which is not held, changes nothing.
    hand.setHandPoker({0x41, 0x11, 0x00, 0x1D, 0x1E, 0x32, 0x51, 0x10, 0xFF});
    hand.addCard(0x12);
    hand.addCard(0x4F);
    hand.delCard(0x13);
    EXPECT_EQ(hand.getHandPoker(), notation::cards("S2 SK SA C2 DA"));
    EXPECT_EQ(hand.getCardByColor(SUIT_SPADES), notation::cards("SA S2 SK"));
    EXPECT_EQ(hand.getMaxCardByColor(SUIT_HEARTS), -1);
}

TEST(Deck, ShufflesByTheGivenSourceAndDealsFromTheFront) {
    Deck unshuffled([](int bound) { return bound - 1; });
    unshuffled.resetCardDealer();
    EXPECT_EQ(unshuffled.getCards(2), notation::cards("SA S2"));
    // Cards 3 to 40 go out here, and the fortieth follows three full suits, so it is DA. Asking
    // for 13 of the last 12 gives none and takes none.
    EXPECT_EQ(unshuffled.getCards(38).back(), card("DA"));
    EXPECT_THAT(unshuffled.getCards(13), testing::IsEmpty());
    EXPECT_EQ(unshuffled.getRemainCount(), 12);

    // Swapping each card from the second onward with the first brings DK to the front and moves
    // the rest back by one. Walking down the deck instead would put S2 first.
    Deck rotated([](int) { return 0; });
    rotated.resetCardDealer();
    EXPECT_EQ(rotated.getCards(3), notation::cards("DK SA S2"));
}

}  // namespace
