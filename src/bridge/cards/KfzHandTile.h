#pragma once

#include <functional>
#include <span>

#include "bridge/cards/HandLayout.h"
#include "bridge/cards/KfzTile.h"
#include "rules/Calls.h"

/// The cards that one seat holds, in the order in which they were given. This much is all that a side hand
/// needs; choosing a card is added by `PlayableHand`.
class KfzHandTileBase : public engine::Node {
public:
    using Callback = std::function<void(KfzHandTileBase&)>;

    explicit KfzHandTileBase(ViewId view) : m_view(view) {}

    /// Empties and closes the hand for the next board.
    void resetHandTile() { resetUI(); }
    /// Replaces the cards. They show their backs, except at the bottom and in a hand that is open already.
    void setTilesValue(std::span<const CardByte> cards);
    /// Replaces the cards and shows their faces. What is no card is left out. An `extra` card goes last at
    /// the bottom, and in place of the first at the sides.
    void setOpenTile(std::span<const CardByte> cards, CardByte extra = kNoCard);
    /// Takes out a card that has been played, or `n` backs, and gives the world point where its middle was.
    virtual engine::Point delTile(CardByte card, int n = 1);
    /// Moves the trumps to the front.
    void setJiangPosition(Strain strain);
    /// Lays the cards out. With `reorder`, one that has to pass another arcs over it.
    virtual void updatePosition(bool animate, bool reorder);

    /// With `kNoCard` for each back.
    CardList getTilesValue() const;
    bool isOpen() const { return m_open; }
    ViewId getView() const { return m_view; }

    // Choosing a card. All of it may be called from the callbacks.

    /// `onPlayed` asks `getSelectTile` for the card, which stays in the hand until `delTile`.
    void setOutCallBack(Callback onPlayed, Callback onSelected = {}, Callback onCleared = {});
    /// `kNoCard` when there is none.
    virtual CardByte getSelectTile() const { return kNoCard; }
    virtual void setAllUnSelect() {}
    /// Greys the cards that do not follow suit. With no card of that suit, or `kNoCard`, all are freed.
    virtual void setCanOutColor(CardByte /*lead*/) {}
    /// Greys every card but this one, and points at it in the first tricks. Without it, all are freed.
    virtual void setCanOutPoker(CardByte) {}
    /// Selects the next card that may be played.
    virtual void showTips() {}
    /// Selects the card last chosen or suggested again, if it may be played.
    virtual void selectTips() {}
    /// Keeps every card greyed while the computer plays for the player.
    virtual void setTrustee(bool) {}

protected:
    virtual void resetUI();
    /// Cards have come or gone, and the hand is about to be laid out.
    virtual void onCardsChanged() {}
    virtual std::vector<CardPlace> places() const;

    /// Null when the hand does not show that card.
    KfzTileBase* findTile(CardByte card) const;
    /// Calls a copy, so that the callback may replace itself.
    void notify(Callback callback);

    std::vector<KfzTileBase*> m_tiles;
    Callback m_onPlayed;
    Callback m_onSelected;
    Callback m_onCleared;

private:
    void replaceCards(CardList cards, bool open);
    void removeTile(KfzTileBase* tile);

    const ViewId m_view;
    bool m_open = false;
};

/// An opponent's hand.
template <ViewId side>
class KfzHandTileSide : public KfzHandTileBase {
public:
    KfzHandTileSide() : KfzHandTileBase(side) {}
};
using KfzHandTileLeft = KfzHandTileSide<VIEW_LEFT>;
using KfzHandTileRight = KfzHandTileSide<VIEW_RIGHT>;
