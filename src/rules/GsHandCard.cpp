/*
 * Holds a seat's cards in hand order, which setHandPoker and addCard maintain and the search for a
 * suit's highest card relies on. Played cards form a separate list: delCard does not add to it, so
 * a play also needs addOutCard.
 */
#include "rules/GsHandCard.h"

#include <algorithm>
#include <iterator>

namespace {

auto ofSuit(CardSuit suit) {
    return [suit](CardByte card) { return getCardColor(card) == suit; };
}

}  // namespace

void GsHandCard::resetData() {
    m_held.clear();
    m_played.clear();
}

void GsHandCard::setHandPoker(const CardList& cards) {
    m_held = cards;
    std::erase_if(m_held, [](CardByte card) { return !isCard(card); });
    std::ranges::sort(m_held, inHandOrder);
}

void GsHandCard::addCard(CardByte card) {
    if (isCard(card)) m_held.insert(std::ranges::upper_bound(m_held, card, inHandOrder), card);
}

void GsHandCard::delCard(CardByte card) {
    if (const auto held = std::ranges::find(m_held, card); held != m_held.end()) m_held.erase(held);
}

int GsHandCard::getCardCount(CardByte card) const {
    return std::ranges::find(m_held, card) != m_held.end() ? 1 : 0;
}

int GsHandCard::getCardCountbyColor(CardSuit suit) const {
    return static_cast<int>(std::ranges::count_if(m_held, ofSuit(suit)));
}

CardList GsHandCard::getCardByColor(CardSuit suit) const {
    CardList cards;
    std::ranges::copy_if(m_held, std::back_inserter(cards), ofSuit(suit));
    // Sorts by plain byte value, not by strength, so the ace of spades, 0x11, lands before the
    // two, 0x12.
    std::ranges::sort(cards);
    return cards;
}

int GsHandCard::getMaxCardByColor(CardSuit suit) const {
    // Hand order runs each suit up to the ace, so the first match from the back is the highest.
    const auto highest = std::find_if(m_held.rbegin(), m_held.rend(), ofSuit(suit));
    return highest == m_held.rend() ? -1 : *highest;
}

CardByte GsHandCard::getA() const {
    for (const CardSuit suit : {SUIT_SPADES, SUIT_HEARTS, SUIT_CLUBS}) {
        if (const CardByte ace = getPoker(suit, kAce); getCardCount(ace) > 0) return ace;
    }
    return kNoCard;
}
