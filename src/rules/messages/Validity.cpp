// The ranges that a decoded message keeps to. Fields that nobody reads are not looked at.

#include <algorithm>

#include "rules/Ranges.h"
#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"

namespace {

using std::ranges::all_of;

// The cast turns bytes from 0x80 up negative, so 0xFF reads as -1 and passes as face down; 0x01 to
// 0x7F must be real cards.
bool isCardOrFaceDown(CardByte card) {
    return static_cast<int8_t>(card) <= 0 || isCard(card);
}

bool isHandSize(int count) {
    return within(count, 0, kHandSize);
}

// The codec casts any number that fits into the enum, so values outside the three states have to
// be caught here.
bool isTableState(TableState state) {
    return state >= TableState::Idle && state <= TableState::Play;
}

bool isTurn(SeatId seat, TableState state) {
    return state == TableState::Idle ? isSeatOrNone(seat) : isSeat(seat);
}

// Stricter than isRound, which HistoryMsg accepts by itself before play: here the bid, declarer,
// leader and trumps must all be present.
bool isSettledRound(const tagROUNDINFO& round) {
    return isRound(round) && isBid(round.contract) && isSeat(round.declarer) && isSeat(round.openingLeader) &&
           within(round.trumps, SUIT_SPADES, SUIT_NOTRUMP);
}

}  // namespace

bool RoundImpMsg::isValid() const {
    return isSeat(north) && isTrickCount(northSouthTricks) && isTrickCount(eastWestTricks);
}

// Empty slots are allowed because this array has a fixed length. DummyCardsMsg carries a counted
// list, so there each entry must be a card.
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

// The upper bound for nextSeat is kBoardOver, 4, which is no seat but must pass after the last
// card.
bool OutCardMsg::isValid() const {
    return isCard(cards[0]) && within(count, 1, std::ssize(cards)) && within(nextSeat, 0, kBoardOver) &&
           isSeat(seat) && isHandSize(cardsLeft) && isSeatOrNone(winner) && isSeat(leader);
}

// The lowest margin is a grand slam without a trick, 0 - 6 - 7 = -13. The highest real one is 6,
// so the upper bound is looser than needed.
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

// The state decides how much of the round must be filled in: only during play does it have to name
// a settled contract. Empty lists of calls or tricks pass.
bool HistoryMsg::isValid() const {
    return isTableState(state) && all_of(calls, isCall) && all_of(tricks, isFinishedTrick) &&
           (state == TableState::Play ? isSettledRound(round) : isRound(round)) && isSeat(north) &&
           isTrickCount(northSouthTricks) && isTrickCount(eastWestTricks);
}
