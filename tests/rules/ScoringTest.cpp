/*
 * Checks the scoring of a bridge board on two levels. The first tests feed a contract and a number
 * of tricks, or a difference in score, straight into the scoring functions and compare the answers
 * with tables. The others bid and play out a whole board, with chooseCard() picking the cards for
 * the four seats, and examine what announceResult() makes of it.
 */
#include "rules/Scoring.h"

#include "rules/ComputerPlayer.h"
#include "rules/TestBoard.h"
#include "rules/messages/Announce.h"

namespace {

using testing::ElementsAre;

TEST(Scoring, AgreesWithTheDuplicateTables) {
    const struct {
        const char* contract;
        // The tricks are the declarer's whole count out of thirteen. Not vulnerable, 1NXX with 13
        // gives 160 for the contract, 300 for game, 100 for making it redoubled and 6 x 200 for
        // the over-tricks: 1760.
        int tricks, notVulnerable, vulnerable;
    } cases[] = {
        {"1C", 7, 70, 70},         {"2N", 10, 180, 180},   {"3N", 9, 400, 600},     {"4D", 11, 150, 150},
        {"5C", 11, 400, 600},      {"4H", 12, 480, 680},   {"6S", 13, 1010, 1460},  {"7D", 13, 1440, 2140},
        {"2DX", 8, 180, 180},      {"2HX", 9, 570, 870},   {"1CXX", 9, 630, 1030},  {"1NXX", 13, 1760, 3160},
        {"7NXX", 13, 2280, 2980},  {"6N", 11, -50, -100},  {"3N", 4, -250, -500},   {"4SX", 9, -100, -200},
        {"4SX", 8, -300, -500},    {"4SX", 7, -500, -800}, {"4SX", 6, -800, -1100}, {"2CXX", 5, -1000, -1600},
        {"7NXX", 0, -7000, -7600},
    };
    for (const auto& [text, tricks, notVulnerable, vulnerable] : cases) {
        const Contract contract = notation::contract(text);
        EXPECT_EQ(scoreBoard(contract, false, tricks).forDeclarer(), notVulnerable) << text << ' ' << tricks;
        EXPECT_EQ(scoreBoard(contract, true, tricks).forDeclarer(), vulnerable) << text << ' ' << tricks;
    }
}

TEST(Scoring, ImpsStepUpAtEachEntryOfTheScale) {
    // Neighbours such as 420 and 430 stand on either side of a step; from 4000 up the value stays
    // at 24.
    const std::pair<int, int> cases[] = {{0, 0},    {10, 0},    {20, 1},    {40, 1},    {420, 9},
                                         {430, 10}, {2980, 21}, {3990, 23}, {4000, 24}, {7600, 24}};
    for (const auto& [score, imps] : cases) EXPECT_EQ(getImpValue(score), imps) << score;
}

/// Every seat holds one whole suit, so the trump holder takes all the tricks. East deals; North-South are
/// vulnerable; seat 0 is East.
TCMD_NOTIFY_MONEY_SCORE resultOf(std::string_view calls) {
    Board board(COMPASS_EAST, 2);
    board.deal(notation::deal("AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"));
    makeCalls(board, calls);
    // play() refuses a card once the board is over, which ends the loop; the check below tells
    // this from an early refusal.
    while (board.play(board.seatToAct(), chooseCard(board))) {
    }
    EXPECT_TRUE(board.isPlayedOut());
    return announceResult(board);
}

TEST(Scoring, TheResultOfAMadeContractIsSignedBySeat) {
    const TCMD_NOTIFY_MONEY_SCORE result = resultOf("6S X P P P");
    // 360 + 50 + 300 + 100 + 500 make the 1310. Seats 0 and 2 are partners and share a sign.
    EXPECT_THAT(result.parts, testing::FieldsAre(1, 360, 50, 300, 100, 500, 0, 0, 0, 0));
    EXPECT_THAT(result.scores, ElementsAre(1310, -1310, 1310, -1310));
    EXPECT_THAT(result.imps, ElementsAre(16, -16, 16, -16));
    EXPECT_EQ(result.declarerTricks, 13);
}

TEST(Scoring, ADefeatedContractStillShowsItsWorthButNoSlamBonus) {
    const TCMD_NOTIFY_MONEY_SCORE result = resultOf("P 6S X P P P");
    // Seat 1 bids spades, but seat 0 holds them all, so the contract goes twelve down: 200 + 300 +
    // 10 x 300 = 3500.
    EXPECT_THAT(result.parts, testing::FieldsAre(-12, 360, 50, 500, 0, 0, 200, 300, 3000, 3500));
    EXPECT_THAT(result.scores, ElementsAre(3500, -3500, 3500, -3500));
    EXPECT_EQ(result.tricksOverOrUnder, 12);
}

TEST(Scoring, TheAdjustedScoreChargesTheWinnersForTheirHonours) {
    // North-South hold 37 points and make one spade with six over-tricks: 260, or 6 IMPs.
    Board board =
        boardAfter("1S P P P", "AKQJT98765432... .JT98765432.J32. .AKQ.AKQT987.AKQ ..654.JT98765432");
    while (board.play(board.seatToAct(), chooseCard(board))) {
    }
    const TCMD_NOTIFY_MONEY_SCORE result = announceResult(board);
    // Seat 0's spades count 10, and seat 2's three suits headed by ace, king and queen 27.
    EXPECT_EQ(result.honourPoints, 37);
    EXPECT_THAT(result.adjustedScores, ElementsAre(-11, 11, -11, 11));
}

}  // namespace
