#pragma once

#include <array>

#include "rules/Cards.h"
#include "rules/MJUtil.h"
#include "rules/Seats.h"

/// The four hands of a board, by seat.
using Deal = std::array<CardList, kSeatCount>;

/// The 52 cards, shuffled and dealt from the front. It is empty until `resetCardDealer`.
class Deck {
public:
    explicit Deck(RandomSource random) : m_random(std::move(random)) {}

    /// Gathers all the cards and shuffles them.
    void resetCardDealer();
    void shuffleCard() { MJUtil::shulffCards(m_cards, 0, m_random); }

    /// Takes the first `count` cards; none when fewer remain.
    CardList getCards(int count);
    int getRemainCount() const { return static_cast<int>(m_cards.size()); }
    bool empty() const { return m_cards.empty(); }

protected:
    CardList m_cards;

private:
    RandomSource m_random;
};
