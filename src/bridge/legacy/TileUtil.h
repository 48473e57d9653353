#pragma once

#include <array>
#include <vector>

#include "rules/Cards.h"

// From the tile game that this table once ran. Bridge calls none of it.

/// A tile as suit, rank and the byte that holds both.
struct GsMJCard {
    int color = 0;
    int point = 0;

    CardByte value() const { return getPoker(color, point); }
    bool operator==(const GsMJCard&) const = default;
};

/// The tile game's flowers had the suit that is now diamonds.
constexpr bool isFlowerTile(CardByte tile) {
    return getCardColor(tile) == SUIT_DIAMONDS;
}

namespace MJUtil {

/// Tile counts by suit and rank. Cell 0 of a row counts the suit; that of row 0 counts all.
using TileCounts = std::array<std::array<int, 10>, 5>;

constexpr int addCard(int tile) {
    return tile;
}
constexpr int getMaxCountByColor(int color) {
    return color;
}
constexpr int getFirstNotHua(const CardList&) {
    return -1;
}

/// Rank and suit of a valid byte; otherwise 0.
constexpr int getPointByValue(int value) {
    return isCard(value) ? value % 16 : 0;
}
constexpr int getColorByValue(int value) {
    return isCard(value) ? value / 16 : 0;
}

void delCard(TileCounts& counts, CardByte tile);
/// Removes the first occurrence.
void delCards(CardList& tiles, CardByte tile);
bool isContaion(const std::vector<int>& values, int value);
/// Moves tiles from the front of `from` until `count` that are no flowers have moved.
void getSubCards(CardList& from, CardList& to, int count);

}  // namespace MJUtil
