/*
 * Builds the pack in a fixed order before shuffling it, and deals by removing cards from the
 * front.
 */
#include "rules/Deck.h"

void Deck::resetCardDealer() {
    m_cards.clear();
    for (const CardSuit suit : kSuits) {
        for (int rank = kAce; rank <= kKing; ++rank) m_cards.push_back(getPoker(suit, rank));
    }
    shuffleCard();
}

CardList Deck::getCards(int count) {
    // With 5 cards left, asking for 13 takes none.
    if (count <= 0 || count > getRemainCount()) return {};
    CardList taken(m_cards.begin(), m_cards.begin() + count);
    m_cards.erase(m_cards.begin(), m_cards.begin() + count);
    return taken;
}
