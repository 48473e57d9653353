// The ranges that a decoded message keeps to. Fields that nobody reads are not looked at.

#include <algorithm>

#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"

namespace {

using std::ranges::all_of;

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool isSeatOrNone(SeatId seat) {
    return seat == kNoSeat || isSeat(seat);
}

bool isCardOrNone(CardByte card) {
    return card == kNoCard || isCard(card);
}

bool isCardOrFaceDown(CardByte card) {
    return static_cast<int8_t>(card) <= 0 || isCard(card);
}

bool isHandSize(int count) {
    return within(count, 0, kHandSize);
}

bool isTrickCount(int count) {
    return within(count, 0, kTricksPerBoard);
}

bool isTableState(TableState state) {
    return state >= TableState::Idle && state <= TableState::Play;
}

bool isTurn(SeatId seat, TableState state) {
    return state == TableState::Idle ? isSeatOrNone(seat) : isSeat(seat);
}

bool isFinishedTrick(const tagTRICKINFO& trick) {
    return all_of(trick.cards, isCardOrNone) && isSeat(trick.leader) && isSeat(trick.winner);
}

/// A board whose auction may still be open.
bool isRound(const tagROUNDINFO& round) {
    return isSeat(round.dealer) && isSeatOrNone(round.declarer) && isSeatOrNone(round.openingLeader) &&
           (round.contract == kNoCall || isBid(round.contract)) &&
           within(round.vulnerability, VUL_NONE, VUL_BOTH) && within(round.doubled, DOUBLE_NONE, DOUBLE_XX);
}

bool isSettledRound(const tagROUNDINFO& round) {
    return isRound(round) && isBid(round.contract) && isSeat(round.declarer) && isSeat(round.openingLeader) &&
           within(round.trumps, SUIT_SPADES, SUIT_NOTRUMP);
}

}  // namespace

bool RoundImpMsg::isValid() const {
    return isSeat(north) && isTrickCount(northSouthTricks) && isTrickCount(eastWestTricks);
}

bool SendCardsMsg::isValid() const {
    return all_of(cards, isCardOrNone) && all_of(handSizes, isHandSize) && isSeat(dealer);
}

bool CallMsg::isValid() const {
    return isCall(call) && isSeat(seat) && isSeatOrNone(closingSeat);
}

bool RoundInfoMsg::isValid() const {
    return isSettledRound(round);
}

bool DummyCardsMsg::isValid() const {
    return all_of(cards, isCard) && isSeat(seat);
}

bool OutCardMsg::isValid() const {
    return isCard(cards[0]) && within(count, 1, std::ssize(cards)) && within(nextSeat, 0, kBoardOver) &&
           isSeat(seat) && isHandSize(cardsLeft) && isSeatOrNone(winner) && isSeat(leader);
}

bool TCMD_NOTIFY_MONEY_SCORE::isValid() const {
    return isTrickCount(declarerTricks) && within(parts.margin, -kTricksPerBoard, kTricksPerBoard);
}

bool EscapeMsg::isValid() const {
    return isSeatOrNone(seat);
}

bool ShowHandMsg::isValid() const {
    return all_of(cards, isCard) && isSeat(seat);
}

bool ReplayMsg::isValid() const {
    return isTableState(state) && isTurn(seatOnTurn, state) && all_of(cards, isCardOrNone) &&
           all_of(trick.cards, isCardOrNone) && all_of(handSizes, isHandSize);
}

bool WatcherMsg::isValid() const {
    const auto isHand = [](const CardList& hand) { return all_of(hand, isCardOrFaceDown); };
    return isTableState(state) && isTurn(seatOnTurn, state) && isSeatOrNone(dummy) && all_of(hands, isHand) &&
           all_of(trick.cards, isCardOrNone);
}

bool HistoryMsg::isValid() const {
    return isTableState(state) && all_of(calls, isCall) && all_of(tricks, isFinishedTrick) &&
           (state == TableState::Play ? isSettledRound(round) : isRound(round)) && isSeat(north) &&
           isTrickCount(northSouthTricks) && isTrickCount(eastWestTricks);
}
