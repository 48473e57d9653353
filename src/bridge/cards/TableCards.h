#pragma once

#include <array>

#include "bridge/cards/KfzAnimSend.h"
#include "bridge/cards/KfzHandTile.h"
#include "bridge/cards/KfzOutTile.h"

/// Spades, hearts, clubs and diamonds, each from the ace down. A list that holds a back, or anything else
/// that is no card, stays as it is.
CardList sortCard(CardList cards);

/// All the cards on a table: the four hands, the four spots of the trick, and the deal.
class TableCards {
public:
    /// Both parents must cover the window. They may be the same node.
    TableCards(engine::Node& parent, engine::Node& bottomHandParent);
    ~TableCards();
    TableCards(const TableCards&) = delete;
    TableCards& operator=(const TableCards&) = delete;

    KfzHandTileBase& hand(ViewId view) const { return *m_hands.at(view); }
    KfzOutTileBase& spot(ViewId view) const { return *m_spots.at(view); }

    /// Hides the hands and deals, clockwise from the dealer: the own cards, sorted, and backs to the others.
    /// `onSendPokerEnd` runs once, when all have landed; it should clear them and show the hands.
    void deal(std::span<const CardByte> ownCards, ViewId dealer, std::function<void()> onSendPokerEnd);
    /// Removes the dealt cards. A deal that is under way ends with no callback.
    void clearPoker();

    /// Flies a card from its hand to its spot. A trick that is waiting to be collected goes at once.
    void onOutPoker(ViewId view, CardByte card, bool fromDummy);
    void collectTrick(ViewId winner);

    /// Slides the bottom hand down to make room for the bidding box, or back.
    void lowerBottomHand(bool lowered);

private:
    void onLayerFinished();

    std::array<engine::RefPtr<KfzHandTileBase>, kSeatCount> m_hands;
    std::array<engine::RefPtr<KfzOutTileBase>, kSeatCount> m_spots;
    std::array<engine::RefPtr<KfzAnimSend>, kSeatCount> m_dealLayers;
    std::function<void()> m_onSendPokerEnd;
};
