#pragma once

#include <algorithm>

#include "rules/Records.h"

// The ranges that values from outside, in a message or a saved deal, must keep to.

constexpr bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

constexpr bool isSeatOrNone(SeatId seat) {
    return seat == kNoSeat || isSeat(seat);
}

constexpr bool isCardOrNone(CardByte card) {
    return card == kNoCard || isCard(card);
}

constexpr bool isTrickCount(int count) {
    return within(count, 0, kTricksPerBoard);
}

constexpr bool isFinishedTrick(const tagTRICKINFO& trick) {
    return std::ranges::all_of(trick.cards, isCardOrNone) && isSeat(trick.leader) && isSeat(trick.winner);
}

/// A board whose auction may still be open.
constexpr bool isRound(const tagROUNDINFO& round) {
    return isSeat(round.dealer) && isSeatOrNone(round.declarer) && isSeatOrNone(round.openingLeader) &&
           (round.contract == kNoCall || isBid(round.contract)) &&
           within(round.vulnerability, VUL_NONE, VUL_BOTH) && within(round.doubled, DOUBLE_NONE, DOUBLE_XX);
}
