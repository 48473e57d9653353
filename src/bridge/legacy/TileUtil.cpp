/*
 * Edits tile counts and tile lists in place. Requests that cannot be met, such as removing a tile
 * that is not there, change nothing.
 */
#include "bridge/legacy/TileUtil.h"

#include <algorithm>

namespace MJUtil {

void delCard(TileCounts& counts, CardByte tile) {
    if (!isCard(tile) || getCardPoint(tile) >= std::ssize(counts[0])) return;
    auto& suit = counts[getCardColor(tile)];
    if (suit[getCardPoint(tile)] <= 0) return;
    --suit[getCardPoint(tile)];
    --suit[0];
    --counts[0][0];
}

void delCards(CardList& tiles, CardByte tile) {
    if (const auto found = std::ranges::find(tiles, tile); found != tiles.end()) tiles.erase(found);
}

bool isContaion(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

void getSubCards(CardList& from, CardList& to, int count) {
    while (count > 0 && !from.empty()) {
        // Flowers move along without using up the count: with a count of 2 and a flower in front,
        // three tiles move if the next two are no flowers.
        if (!isFlowerTile(from.front())) --count;
        to.push_back(from.front());
        from.erase(from.begin());
    }
}

}  // namespace MJUtil
