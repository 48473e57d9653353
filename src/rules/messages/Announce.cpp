/*
 * Builds the messages that report a board's progress, from the deal through the auction and play
 * to the result. Each function reads a const Board and returns a fresh message, so the board must
 * already hold the event being announced. Fields left out of an initializer keep the defaults of
 * their message struct. announceResult also takes its figures from scoreBoard and getImpValue.
 */
#include "rules/messages/Announce.h"

#include <algorithm>
#include <cstdlib>

#include "rules/MJUtil.h"
#include "rules/Scoring.h"

namespace {

/// A played card's flag is set while this is the current trick.
constexpr int kFlaggedTrick = 7;

/// A preset hand can be longer than any message has room for.
int announcedSize(const GsHandCard& hand) {
    return std::min(hand.getHandCardCount(), kHandSize);
}

// Adds up cards already played, so the total covers both partners' full hands only once the board
// is played out. The list is a copy, which leaves the board's own record unchanged when the
// partner's cards are joined to it.
int honourPointsPlayedBySide(const Board& board, SeatId seat) {
    CardList cards = board.hand(seat).getOutCards();
    MJUtil::linkList(cards, board.hand(getPairPlayer(seat)).getOutCards());
    int points = 0;
    for (const CardByte card : cards) points += honourPointsOf(card);
    return points;
}

}  // namespace

RoundImpMsg announceBoard(const Board& board) {
    const GsGameData& data = board.data();
    return {.north = data.getNorthUserid(),
            .northSouthTricks = data.getTricksWon(COMPASS_NORTH),
            .eastWestTricks = data.getTricksWon(COMPASS_EAST)};
}

// The copy is capped at the array's size. After a short hand the remaining slots stay zero, while
// handSizes still reports full hands.
SendCardsMsg announceDeal(const Board& board, SeatId receiver) {
    const GsHandCard& hand = board.hand(receiver);
    SendCardsMsg deal{.dealer = board.data().getFirstSendPocker()};
    std::copy_n(hand.getHandPoker().begin(), announcedSize(hand), deal.cards.begin());
    return deal;
}

CallMsg announceLastCall(const Board& board) {
    const CallEntry last = board.data().getLastCallInfo();
    return {.call = last.call,
            .seat = last.seat,
            .closingSeat = board.data().canEndCallPocker() ? last.seat : kNoSeat};
}

RoundInfoMsg announceContract(const Board& board) {
    const GsGameData& data = board.data();
    return {.round = {.declarer = board.declarer(),
                      .trumps = data.getTrumps(),
                      .contract = data.getChNode(),
                      .vulnerability = data.getVulnerability(),
                      .doubled = data.getContract().doubled,
                      .openingLeader = board.openingLeader(),
                      .dealer = data.getFirstSendPocker()}};
}

DummyCardsMsg announceDummy(const Board& board, SeatId receiver) {
    const bool receiverIsDummy = receiver == board.dummy();
    const SeatId shown = receiverIsDummy ? board.declarer() : board.dummy();
    return {.cards = board.hand(shown).getHandPoker(),
            .flag = receiverIsDummy ? DummyCardsMsg::kDeclarersHand : DummyCardsMsg::kDummysHand,
            .seat = shown};
}

// Needs at least one card in the latest trick. Once four cards lie there, the seat on turn is
// taken as the trick's winner; after the last card nextSeat becomes kBoardOver, but winner is
// still filled in.
OutCardMsg announceLastCard(const Board& board) {
    const Trick trick = board.data().getLatestTrick();
    const PlayEntry last = trick.back();
    return {.cards = {last.card},
            .nextSeat = board.isPlayedOut() ? OutCardMsg::kBoardOver : board.seatOnTurn(),
            .seat = last.seat,
            .flag = board.data().getRound() == kFlaggedTrick,
            .cardsLeft = announcedSize(board.hand(last.seat)),
            .winner = trick.size() == kSeatCount ? board.seatOnTurn() : kNoSeat,
            .leader = trick.front().seat};
}

TCMD_NOTIFY_MONEY_SCORE announceResult(const Board& board) {
    const int tricks = board.declarerTricks();
    const ScoreParts parts = scoreBoard(board.data().getContract(), board.isDeclarerVulnerable(), tricks);
    // The opening leader stands for the defenders when the contract fails.
    const SeatId winner = parts.isMade() ? board.declarer() : board.openingLeader();
    const int score = std::abs(parts.forDeclarer());
    const int imps = getImpValue(score);

    TCMD_NOTIFY_MONEY_SCORE result{.declarerTricks = tricks,
                                   .parts = parts,
                                   .honourPoints = honourPointsPlayedBySide(board, winner),
                                   .tricksOverOrUnder = std::abs(parts.margin)};
    // Partners get equal figures and opponents the negated ones. For 3NT just made, not
    // vulnerable, the score is 400 and worth 9 IMPs; with 25 honour points the winners' adjusted
    // score is 9 + 20 - 25 = 4. With 30 points it is -1, and the losers get 1.
    for (const SeatId seat : kSeats) {
        const int sign = onSameSide(seat, winner) ? 1 : -1;
        result.scores[seat] = sign * score;
        result.imps[seat] = sign * imps;
        result.adjustedScores[seat] = sign * adjustedScore(imps, result.honourPoints);
    }
    return result;
}
