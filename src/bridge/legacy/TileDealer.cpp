// The dealer's operations for the tile game. Bridge calls none of them.

#include <algorithm>

#include "bridge/legacy/TileUtil.h"
#include "bridge/server/GsERMJCardDealer.h"

int GsERMJCardDealer::getCard() {
    return empty() ? -1 : getCards(1).front();
}

CardList GsERMJCardDealer::getCardsWithNoDel(int count) const {
    // Asking for more than remain gives nothing at all rather than the tiles that are left.
    if (count <= 0 || count > getRemainCount()) return {};
    CardList tiles = m_cards;
    std::erase_if(tiles, isFlowerTile);
    // Dropping the flower tiles can leave fewer than count; without the minimum, resize would fill
    // the gap with zero tiles.
    tiles.resize(std::min<std::size_t>(tiles.size(), count));
    return tiles;
}

void GsERMJCardDealer::addCards(const CardList& tiles) {
    MJUtil::linkList(m_cards, tiles);
}

void GsERMJCardDealer::delCards(const CardList& tiles) {
    for (const CardByte tile : tiles) MJUtil::delCards(m_cards, tile);
}

void GsERMJCardDealer::replacePoker(const CardList& removed, const CardList& added) {
    // Removing first means that only tiles held before the exchange can be deleted.
    delCards(removed);
    addCards(added);
}

bool GsERMJCardDealer::existPoker(const CardList& tiles) const {
    // Copies are not counted: a tile listed twice passes with one in stock, and an empty list
    // passes as well.
    return std::ranges::all_of(
        tiles, [&](CardByte tile) { return isContain(m_cards.data(), getRemainCount(), tile); });
}

bool GsERMJCardDealer::isContain(const CardByte* tiles, int count, CardByte tile) {
    return count > 0 && std::find(tiles, tiles + count, tile) != tiles + count;
}
