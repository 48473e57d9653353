#pragma once

#include "bridge/cards/KfzTile.h"

/// The width of a played tile at the bottom and the top, and at the left.
inline constexpr float MJOutWidth = 55.5f;
inline constexpr float MJOutWidthSide = 49;

/// The tile game's sprite for the top view. The factory makes a `KfzTileMine` there.
class KfzTileFront : public KfzTileMine {
public:
    using KfzTileMine::KfzTileMine;

protected:
    void initTile() override;
};

/// A new picture of a mahjong tile's face: the low nibble is its column of nine, the high one its row of
/// four. Both count from 1. Null when there is no such face.
engine::Sprite* getTileZi(CardByte value);
