#pragma once

#include "bridge/cards/KfzTile.h"

/// One seat's spot in the trick: the card flies in, lies there, and is gathered up.
class KfzOutTileBase : public engine::Node {
public:
    explicit KfzOutTileBase(ViewId view) : m_view(view) {}

    /// How a card that flies in lay in its hand.
    enum class Source { Closed, Open, Dummy };
    /// Shows the card's flight from a world point. `pushTile`, animated, shows the card as that ends.
    void flyIn(CardByte card, engine::Point from, Source source);
    /// Shows the card, in place of any that has not been collected.
    void pushTile(CardByte card, bool animate);
    /// Lets the card lie a moment longer, and then gathers it. The spot is free for the next one at once.
    void getOutPokerAndRemove(ViewId winner);
    /// Cuts that moment short.
    void collectNow();
    /// Removes all that the spot shows, flights included.
    void resetOutTile();
    /// Forgets the card, and leaves it on screen.
    void clear() { m_shown = nullptr; }

    /// The card that has not been collected yet, or `kNoCard`.
    CardByte getTileValue() const { return m_shown ? m_shown->getValue() : kNoCard; }

private:
    bool isAtSide() const { return m_view == VIEW_LEFT || m_view == VIEW_RIGHT; }
    engine::Point fromWindowCentre(engine::Point offset) const;
    void gather(float);
    void sendToWinner(KfzTileBase& card);
    void turnOver(KfzTileBase& card);

    const ViewId m_view;
    engine::RefPtr<KfzTileBase> m_shown;
    engine::RefPtr<KfzTileBase> m_waiting;  ///< to be gathered
    ViewId m_winner = VIEW_BOTTOM;
};

/// The spot of one view.
template <ViewId view>
class KfzOutTile : public KfzOutTileBase {
public:
    KfzOutTile() : KfzOutTileBase(view) {}
};
using KfzOutTileMine = KfzOutTile<VIEW_BOTTOM>;
using KfzOutTileLeft = KfzOutTile<VIEW_LEFT>;
using KfzOutTileFront = KfzOutTile<VIEW_TOP>;
using KfzOutTileRight = KfzOutTile<VIEW_RIGHT>;
