#pragma once

#include "rules/Cards.h"

/// One seat's cards: those it holds and those it has played.
class GsHandCard {
public:
    virtual ~GsHandCard() = default;

    virtual void resetData();
    void setHandPoker(const CardList& cards);
    /// A byte that is no card is ignored.
    void addCard(CardByte card);
    /// A card that is not held is ignored.
    void delCard(CardByte card);

    /// The cards held, in hand order.
    const CardList& getHandPoker() const { return m_held; }
    int getHandCardCount() const { return static_cast<int>(m_held.size()); }
    /// 1 when the card is held, else 0.
    int getCardCount(CardByte card) const;
    int getCardCountbyColor(CardSuit suit) const;
    /// The cards held in a suit: the ace first, then from the two up to the king.
    CardList getCardByColor(CardSuit suit) const;
    /// The highest card held in a suit; -1 for a void.
    int getMaxCardByColor(CardSuit suit) const;
    /// The first ace held among spades, hearts and clubs, or no card. Diamonds are passed over.
    CardByte getA() const;

    void addOutCard(CardByte card) { m_played.push_back(card); }
    const CardList& getOutCards() const { return m_played; }

protected:
    CardList m_played;

private:
    CardList m_held;
};
