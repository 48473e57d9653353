#pragma once

#include "bridge/cards/KfzHandTile.h"

/// A hand from which the player picks a card. A tap selects it; a second tap, or a drag towards the middle
/// of the table, plays it. It takes only the touches that begin on a card that may be played.
class PlayableHand : public KfzHandTileBase {
public:
    engine::Point delTile(CardByte card, int n = 1) override;
    void updatePosition(bool animate, bool reorder) override;

    CardByte getSelectTile() const override;
    void setAllUnSelect() override;
    void setCanOutColor(CardByte lead) override;
    void setCanOutPoker(CardByte card) override;
    void showTips() override;
    void selectTips() override;
    void setTrustee(bool on) override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

protected:
    explicit PlayableHand(ViewId view);

    void resetUI() override;
    void onCardsChanged() override;
    std::vector<CardPlace> places() const override;

private:
    enum class Gesture { None, Pressing, Dragging };
    struct Style;

    const Style& style() const;
    KfzTileBase* selectedTile() const;
    KfzTileBase* tileAt(engine::Point world) const;
    /// The share of the window's height between the hand's edge of the window and the point.
    float reachOf(engine::Point world) const;

    void select(KfzTileBase& tile);
    void selectByTouch(KfzTileBase& tile);
    void forgetSelection();
    void greyAll(bool greyed);
    void showArrow(CardByte card);
    void removeArrow();

    Gesture m_gesture = Gesture::None;
    bool m_tappedOnce = false;  ///< the selected card, so that the next tap on it plays it
    CardByte m_hint = kNoCard;  ///< the card last selected
    bool m_trustee = false;
    int m_playedCount = 0;
    engine::Node* m_arrow = nullptr;
    CardByte m_arrowCard = kNoCard;
};

/// The player's own hand, at the bottom.
class KfzHandTileMine : public PlayableHand {
public:
    KfzHandTileMine() : PlayableHand(VIEW_BOTTOM) {}
};

/// The partner's hand, at the top. Its cards can be picked while it lies open as the dummy.
class KfzHandTileFront : public PlayableHand {
public:
    KfzHandTileFront() : PlayableHand(VIEW_TOP) {}
};
