/*
 * Gives the computer player a hand in a known position and checks the call or card it picks, along
 * with the card picked when a player's time runs out. The expected values fix its simple habits,
 * including those that depend on the order in which a hand lists its cards.
 */
#include "rules/ComputerPlayer.h"

#include "rules/TestBoard.h"

namespace {

// The bid is one level above the contract, even where the same level would be lawful: six spades
// over 1C give 2S, not 1S. Four cards are enough for level 1, five too few for level 2, and six
// too few for level 3. Over 7C there is no level left, so even thirteen spades pass.
TEST(ComputerPlayer, BidsItsLongestSuitWhileItIsLongEnough) {
    const struct {
        const char *opening, *hand, *expected;
    } cases[] = {
        {"P", "432.432.5432.432", "1D"},
        {"P", "32.432.5432.5432", "1C"},  // of equal suits, the first in hand order
        {"1C", "65432.432.432.32", "P"},
        {"1C", "765432.432.32.32", "2S"},
        {"1S", "765432.432.32.32", "P"},  // already the contract's strain
        {"2N", "765432.432.32.32", "P"},
        {"6N", "2.2..QJT98765432", "7C"},
        {"7C", "AKQJT98765432...", "P"},
    };
    for (const auto& [opening, hand, expected] : cases) {
        const Board board = boardAfter(opening, std::string("... ") + hand + " ... ...");
        EXPECT_EQ(chooseCall(board), notation::call(expected)) << opening << ' ' << hand;
    }
}

// Seat 1 leads against spades. Hands list clubs before diamonds and aces last in their suit, so
// "32.K4.A." starts S2 S3 H4: the computer skips the trumps, while the time-out takes the first
// card. With nothing but trumps the computer leads its highest. An empty hand gives kNoCard.
TEST(ComputerPlayer, LeadsAnAceOrItsFirstPlainCard) {
    const struct {
        const char *hand, *computer, *timedOut;
    } cases[] = {
        {"32.K4.2.A2", "CA", "CA"},
        {"A2.A4..", "SA", "SA"},
        {"32.K4.A.", "H4", "S2"},  // the ace of diamonds is passed over
        {"K32...", "SK", "S2"},
    };
    for (const auto& [hand, computer, timedOut] : cases) {
        const Board board = boardAfter("1S P P P", std::string("... ") + hand + " ... ...");
        EXPECT_EQ(chooseCard(board), notation::card(computer)) << hand;
        EXPECT_EQ(chooseCardOnTimeOut(board), notation::card(timedOut)) << hand;
    }
    EXPECT_EQ(chooseCard(boardAfter("1S P P P")), kNoCard);
}

TEST(ComputerPlayer, FollowsRuffsOrDiscards) {
    // East leads the ten of hearts, South plays the given card, and West chooses.
    const struct {
        // A suit's list starts with its ace, so the "first" trump of A32 is SA, but of K32 it is
        // S2. West ruffs even when East's ten is winning. Over S9 it ruffs with SK, and when 32
        // cannot beat the nine it throws the last card of its hand, DK; with no trumps against H2
        // it throws the first, C3.
        const char *contract, *south, *west, *expected;
    } cases[] = {
        {"1S", "H2", ".KJ3..", "HK"},    {"1S", "HA", ".KJ3..", "H3"},
        {"1S", "S9", ".AJ3..", "HA"},  // beaten, it plays the first of its suit list, which is the ace
        {"1S", "H2", "K32..2.", "S2"},   {"1S", "H2", "A32..2.", "SA"},
        {"1S", "S9", "KJ2..2.", "SK"},   {"1S", "S9", "32..K2.K2", "DK"},
        {"1S", "S9", "32...", "S2"},     {"1S", "H2", "..K2.K3", "C3"},
        {"1N", "H2", "K4..K2.K3", "S4"},
    };
    for (const auto& [contract, south, west, expected] : cases) {
        Board board;
        board.deal({CardList{}, notation::cards("HT"), notation::cards(south), notation::hand(west)});
        makeCalls(board, contract + std::string(" P P P"));
        playCards(board, std::string("HT ") + south);
        EXPECT_EQ(chooseCard(board), notation::card(expected)) << south << ' ' << west;
        // The two choosers differ in what they lead, not in how they follow.
        EXPECT_EQ(chooseCardOnTimeOut(board), notation::card(expected));
    }
}

}  // namespace
