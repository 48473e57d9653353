#pragma once

#include <algorithm>
#include <cstdint>

#include "rules/Cards.h"

/// A call in one byte. The bids run from 1 (one club) to 35 (seven no-trump): a higher byte is a higher bid.
using CallByte = uint8_t;

constexpr CallByte kNoCall = 0;
constexpr CallByte CALL_DOUBLE = 36;
constexpr CallByte CALL_REDOUBLE = 37;
constexpr CallByte CALL_PASS = 38;

constexpr int kHighestLevel = 7;

/// The suits as bids rank them. Never compare one with a CardSuit: convert with `getCallColor`.
enum Strain : int {
    STRAIN_NONE = 0,
    STRAIN_CLUBS = 1,
    STRAIN_DIAMONDS = 2,
    STRAIN_HEARTS = 3,
    STRAIN_SPADES = 4,
    STRAIN_NOTRUMP = 5,
};
constexpr int kStrainCount = 5;
/// By Strain.
constexpr CardSuit kSuitOfStrain[] = {SUIT_NONE,   SUIT_CLUBS,  SUIT_DIAMONDS,
                                      SUIT_HEARTS, SUIT_SPADES, SUIT_NOTRUMP};

enum DoubleState : int { DOUBLE_NONE = 0, DOUBLE_X = 1, DOUBLE_XX = 2 };

/// What the auction settles on.
struct Contract {
    CallByte bid = kNoCall;
    DoubleState doubled = DOUBLE_NONE;

    bool operator==(const Contract&) const = default;
};

constexpr bool isBid(int call) {
    return call > kNoCall && call < CALL_DOUBLE;
}

constexpr bool isCall(int call) {
    return call > kNoCall && call <= CALL_PASS;
}

/// The bid's level; -1 for no bid.
constexpr int getCallNum(int bid) {
    return bid < 1 ? -1 : (bid - 1) / kStrainCount + 1;
}

constexpr Strain strainOf(int bid) {
    return bid < 1 ? STRAIN_NONE : static_cast<Strain>((bid - 1) % kStrainCount + 1);
}

/// The suit that the bid makes trumps.
constexpr CardSuit getCallColor(int bid) {
    return kSuitOfStrain[strainOf(bid)];
}

/// The bid of a suit, or of no-trump, at a level; no call below level one.
constexpr CallByte getchNode(int level, CardSuit suit) {
    if (level < 1) return kNoCall;
    const auto strain = std::ranges::find(kSuitOfStrain, suit) - kSuitOfStrain;
    return static_cast<CallByte>((level - 1) * kStrainCount + strain);
}
