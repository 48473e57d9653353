// check-boards FILE
//
// Puts recorded boards through the game's rules, and names each line on which the two disagree.
// A line has nine fields between bars:
//
//   dealer | vulnerable | hands from North on | calls | cards, if known | contract | declarer | tricks |
//   score W|NS|A82.KJ763.852.Q4 KT9643.Q85.A9.A7 J75.T94.KQT3.J82 Q.A2.J764.KT9653|3C P P P||3C|W|9|-110
//
// The tricks are the declarer's, the score is that of North-South.

#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>

#include "Require.h"
#include "engine/base/Numbers.h"
#include "rules/Board.h"
#include "rules/Scoring.h"
#include "rules/messages/Announce.h"
#include "support/Notation.h"

namespace {

// These index the vector that split returns, so their order must be the order of the fields in a
// line. Standing last, kFieldCount is the number of fields that check demands.
enum Field {
    kDealer,
    kVulnerable,
    kHands,
    kCalls,
    kCards,
    kContract,
    kDeclarer,
    kTricks,
    kScore,
    kFieldCount
};

// North is at seat 0, so seats and compass points are the same numbers.
constexpr SeatId kNorth = 0;

void compare(const std::string& what, const std::string& ours, const std::string& recorded) {
    require(ours == recorded, what + ": the rules give " + ours + ", the record has " + recorded);
}

int number(const std::string& text) {
    const auto value = engine::parseNumber<int>(text);
    require(value.has_value(), "cannot read \"" + text + '"');
    return *value;
}

// Finds a board number to build the Board from, as a line names only dealer and vulnerability. The
// order of the words in both lists matters: a word's position must be the number that
// dealerOfBoard or vulnerabilityOfBoard gives, as with W in fourth place for seat 3.
int boardNumberFor(const std::string& dealerText, const std::string& vulnerableText) {
    const int dealer = notation::oneOf("N E S W", dealerText);
    const int vulnerability = notation::oneOf("- NS EW all", vulnerableText);
    for (int board = 1; board <= kBoardsPerCycle; ++board) {
        if (dealerOfBoard(board) == dealer && vulnerabilityOfBoard(board) == vulnerability) return board;
    }
    throw std::runtime_error("no board of the cycle has this dealer and vulnerability");
}

void deal(Board& board, const std::string& handsText) {
    const Deal hands = notation::deal(handsText);
    // One set serves all four hands, so a card held by two players is caught as well as one
    // repeated within a hand.
    std::set<CardByte> seen;
    for (const CardList& hand : hands) {
        require(hand.size() == kHandSize, "a hand does not have 13 cards");
        for (const CardByte card : hand) require(seen.insert(card).second, "a card is dealt twice");
    }
    board.deal(hands);
}

void runAuction(Board& board, const std::string& calls) {
    for (const std::string& call : notation::words(calls)) {
        require(board.call(board.seatOnTurn(), notation::call(call)), "the call " + call + " is refused");
    }
    // A passed-out board gets through here too, since it has left the auction; runPlay and
    // scoreOfNorthSouth deal with it by its state.
    require(board.state() != TableState::Auction, "the auction has not ended");
}

void runPlay(Board& board, const std::string& cards) {
    if (board.state() == TableState::Play) board.letPartnerPlay(board.dummy());
    for (const std::string& card : notation::words(cards)) {
        require(board.play(board.seatToAct(), notation::card(card)), "the card " + card + " is refused");
    }
}

/// The recorded tricks are taken as given, as far as the cards played leave room for them.
int scoreOfNorthSouth(const Board& board, int recordedTricks) {
    // Without a contract to play the score is 0, and the recorded tricks are not looked at.
    if (board.state() != TableState::Play) return 0;
    if (board.isPlayedOut()) {
        const TCMD_NOTIFY_MONEY_SCORE result = announceResult(board);
        compare("tricks", std::to_string(result.declarerTricks), std::to_string(recordedTricks));
        return result.scores[kNorth];
    }
    // The round in progress still counts as open. In round 5, 13 + 1 - 5 = 9 tricks are left, so a
    // declarer who has 3 can end with 3 to 12, and any other record is refused.
    const int tricksLeft = kTricksPerBoard + 1 - board.data().getRound();
    const int stillToWin = recordedTricks - board.declarerTricks();
    require(stillToWin >= 0 && stillToWin <= tricksLeft, "tricks: the record's number cannot be reached");
    const ScoreParts parts =
        scoreBoard(board.data().getContract(), board.isDeclarerVulnerable(), recordedTricks);
    // The parts are counted from the declarer's side, the record from North-South's. When West
    // makes 3C for 110, North-South get -110.
    return onSameSide(kNorth, board.declarer()) ? parts.forDeclarer() : -parts.forDeclarer();
}

/// Throws at the first disagreement.
void check(const std::string& line) {
    const std::vector<std::string> fields = notation::split(line, '|');
    require(fields.size() == kFieldCount, "the line does not have nine fields");

    // The steps below drive this one board and must keep their order: the contract and declarer
    // exist only after the auction, and the score depends on the cards played.
    Board board(COMPASS_NORTH, boardNumberFor(fields[kDealer], fields[kVulnerable]));
    deal(board, fields[kHands]);
    runAuction(board, fields[kCalls]);
    compare("contract", notation::toText(board.data().getContract()), fields[kContract]);
    // The braces make a string of one character. A board without a declarer gives '-', which the
    // record must have as well.
    compare("declarer", {isSeat(board.declarer()) ? "NESW"[board.declarer()] : '-'}, fields[kDeclarer]);
    runPlay(board, fields[kCards]);
    const int score = scoreOfNorthSouth(board, number(fields[kTricks]));
    // Reading the recorded score as a number first reports unreadable text as such, not as a
    // difference in score.
    compare("score", std::to_string(score), std::to_string(number(fields[kScore])));
}

}  // namespace

int main(int argc, char** argv) {
    std::ifstream file(argc == 2 ? argv[1] : "");
    if (!file) {
        std::cerr << "usage: check-boards FILE, where FILE can be read\n";
        return 2;
    }

    int lineNumber = 0, boards = 0, differing = 0;
    for (std::string line; std::getline(file, line);) {
        // Blank lines are counted before they are skipped, so that the numbers printed match the
        // file.
        ++lineNumber;
        // getline leaves the carriage return of a Windows line ending, which would spoil the score
        // field and make a blank line look filled.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        ++boards;
        try {
            check(line);
        } catch (const std::exception& difference) {
            ++differing;
            std::cout << "line " << lineNumber << ": " << difference.what() << '\n';
        }
    }
    std::cout << boards - differing << " of " << boards << " boards agree\n";
    // A file without boards counts as a failure, so an empty record cannot pass for agreement.
    return boards > 0 && differing == 0 ? 0 : 1;
}
