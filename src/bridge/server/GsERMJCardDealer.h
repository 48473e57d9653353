#pragma once

#include "rules/Deck.h"

/// A number from 0 to `bound` - 1 from the C library's generator, which is seeded first if it has not been.
int myrandom(int bound);
inline int mrandom(int bound) {
    return myrandom(bound);
}

/// The in-app table's deck. There is one in the process.
class GsERMJCardDealer : public Deck {
public:
    static GsERMJCardDealer& instance();

    // For the tile game; see legacy/TileDealer.cpp.

    static constexpr CardByte getCardValue(int suit, int rank) { return getPoker(suit, rank); }
    /// Takes the front card; -1 when there is none.
    int getCard();
    /// The first `count` cards that are no diamonds, left in the deck; none when fewer than `count` remain.
    CardList getCardsWithNoDel(int count) const;
    void addCards(const CardList& tiles);
    void delCards(const CardList& tiles);
    void replacePoker(const CardList& removed, const CardList& added);
    bool existPoker(const CardList& tiles) const;
    static bool isContain(const CardByte* tiles, int count, CardByte tile);

private:
    GsERMJCardDealer() : Deck(myrandom) {}
};
