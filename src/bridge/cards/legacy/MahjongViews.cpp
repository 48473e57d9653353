/*
 * Compiles the tile game's hand for each view, and redraws a discard spot after every change to
 * its queue, so that it shows just the tile at the back.
 */
#include "bridge/cards/legacy/MahjongViews.h"

#include "bridge/cards/PlayableHand.h"

// Explicit instantiation compiles every member of the template, called or not.
template class MahjongHand<KfzHandTileMine>;
template class MahjongHand<KfzHandTileLeft>;
template class MahjongHand<KfzHandTileFront>;
template class MahjongHand<KfzHandTileRight>;

void MahjongDiscards::pushBackTile(CardByte tile, bool animate) {
    m_queue.push_back(tile);
    updatePosition(animate);
}

void MahjongDiscards::pushFrontTile(CardByte tile) {
    m_queue.push_front(tile);
    updatePosition(false);
}

void MahjongDiscards::popTile() {
    if (!m_queue.empty()) m_queue.pop_back();
    updatePosition(false);
}

void MahjongDiscards::updatePosition(bool animate) {
    resetOutTile();
    if (!m_queue.empty()) pushTile(m_queue.back(), animate);
}
