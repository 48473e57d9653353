#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// A card in one byte: the suit in the high nibble, the rank in the low one. 0x11 is the ace of spades.
using CardByte = uint8_t;
using CardList = std::vector<CardByte>;

/// An empty slot, or a card that lies face down.
constexpr CardByte kNoCard = 0;

/// The suits as cards number them. Bids number them differently: see Strain.
enum CardSuit : int {
    SUIT_NONE = -1,
    SUIT_SPADES = 1,
    SUIT_HEARTS = 2,
    SUIT_CLUBS = 3,
    SUIT_DIAMONDS = 4,
    SUIT_NOTRUMP = 5,
};
constexpr CardSuit kSuits[] = {SUIT_SPADES, SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS};

constexpr int kAce = 1;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

constexpr int kHandSize = 13;
constexpr int kTricksPerBoard = 13;

namespace MJUtil {

constexpr CardByte getPoker(int suit, int rank) {
    return static_cast<CardByte>(suit * 16 + rank);
}
/// The card's suit.
constexpr CardSuit getCardColor(CardByte card) {
    return static_cast<CardSuit>(card >> 4);
}
/// The card's rank, from 1 (the ace) to 13 (the king).
constexpr int getCardPoint(CardByte card) {
    return card & 15;
}

}  // namespace MJUtil

using MJUtil::getCardColor;
using MJUtil::getCardPoint;
using MJUtil::getPoker;

constexpr bool isSuit(int suit) {
    return suit >= SUIT_SPADES && suit <= SUIT_DIAMONDS;
}

/// Whether the number is one of the 52 cards.
constexpr bool isCard(long number) {
    const long suit = number / 16, rank = number % 16;
    return suit >= SUIT_SPADES && suit <= SUIT_DIAMONDS && rank >= kAce && rank <= kKing;
}

/// The rank as it counts in play, where the ace stands above the king.
constexpr int strengthOf(CardByte card) {
    return getCardPoint(card) == kAce ? kKing + 1 : getCardPoint(card);
}

/// Four for an ace, down to one for a jack.
constexpr int honourPointsOf(CardByte card) {
    return std::max(0, strengthOf(card) - 10);
}

/// Whether `card` beats `other`, the card that is winning the trick so far.
constexpr bool bijiao(CardByte card, CardByte other, CardSuit trumps) {
    if (getCardColor(card) == getCardColor(other)) return strengthOf(card) > strengthOf(other);
    return getCardColor(card) == trumps;
}

/// Hand order: spades, hearts, clubs, diamonds, each from the two up to the ace.
constexpr bool inHandOrder(CardByte first, CardByte second) {
    if (getCardColor(first) != getCardColor(second)) return getCardColor(first) < getCardColor(second);
    return strengthOf(first) < strengthOf(second);
}
