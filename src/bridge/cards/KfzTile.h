#pragma once

#include "engine/scene/Sprite.h"
#include "rules/Cards.h"
#include "rules/Seats.h"

/// Which picture a card sprite builds. The table uses `TILE_HAND` alone, in tricks too.
enum TileKind : int {
    TILE_HAND = 1,
    TILE_OUT = 2,
    TILE_GANG = 3,
    TILE_WALL = 4,
    TILE_CHIPG = 5,
    TILE_OPEN = 6,
    TILE_HU = 7,
};

/// One card on screen, face up or (with `kNoCard`) face down. It is anchored at its bottom left corner,
/// and its box is the card as drawn.
class KfzTileBase : public engine::Node {
public:
    static constexpr int kNoIndex = -1;

    KfzTileBase(TileKind kind, CardByte value, int index) : m_kind(kind), m_value(value), m_index(index) {}
    bool init() override;

    /// The suit and the rank. Both are 0 for what is no card, and 1 for the jokers, 14 and 15.
    static int getColor(CardByte value);
    static int getPoint(CardByte value);
    /// A new picture of the card's rank and suit; null for what is no card.
    static engine::Sprite* getTileZi2(CardByte value);

    void setValue(CardByte value, int index);
    CardByte getValue() const { return m_value; }
    void setType(TileKind kind);
    TileKind getType() const { return m_kind; }
    /// The card's place in its row when that was last laid out.
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

    void setSelect(bool selected) { m_selected = selected; }
    bool isSelect() const { return m_selected; }
    /// Greys the card out. The small cards of the side hands have no mask.
    void setMask(bool masked);
    bool isMask() const { return m_mask && m_mask->isVisible(); }

    // For the tile game; see legacy/SpareTiles.cpp.
    void setImgZiRotation();
    void setChiSelect();
    void setSelectMark(bool) {}
    void setHuHint(bool) {}

protected:
    virtual void initTile() {}

    /// Builds the card at a share of its full size, and gives the picture that carries the rest.
    engine::Sprite* addCard(float scale, float indexScale);
    void addSecondIndex(engine::Node& card);
    void addMask();
    /// Builds any kind but `TILE_HAND`.
    void initSpareTile(ViewId view);

private:
    void rebuild();

    TileKind m_kind;
    CardByte m_value;
    int m_index;
    bool m_selected = false;
    engine::Sprite* m_indexImage = nullptr;
    engine::Sprite* m_mask = nullptr;
};

/// A full-size card: in the bottom and top hands, and in tricks.
class KfzTileMine : public KfzTileBase {
public:
    using KfzTileBase::KfzTileBase;

protected:
    void initTile() override;
    void initHandTile();
};

/// A small card of a side hand, with a larger index so that it still reads.
template <ViewId side>
class KfzTileSide : public KfzTileBase {
public:
    using KfzTileBase::KfzTileBase;

protected:
    void initTile() override;
};
using KfzTileLeft = KfzTileSide<VIEW_LEFT>;
using KfzTileRight = KfzTileSide<VIEW_RIGHT>;

/// Picks the class of a card sprite by the view that it is for.
struct KfzTileFactory {
    /// Autoreleased; null for a view that does not exist.
    static KfzTileBase* createTile(TileKind kind, ViewId view, CardByte value,
                                   int index = KfzTileBase::kNoIndex);
};
