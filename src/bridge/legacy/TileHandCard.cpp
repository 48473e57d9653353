/*
 * Extends the hand of GsHandCard with the melds, kongs and first deal of the tile game, all kept
 * in m_holdings. Changes to the tiles in hand go through the base class's addCard and delCard,
 * while the meld functions touch only m_holdings.
 */
#include "bridge/legacy/TileHandCard.h"

#include <algorithm>

namespace {

// One predicate for isPengContain and delPeng, so that both mean the same melds.
auto pengOf(CardByte tile) {
    return [tile](const TileHandCard::Meld& meld) {
        return meld.sign == TileHandCard::kPengSign && meld.tile == tile;
    };
}

}  // namespace

void TileHandCard::resetData() {
    GsHandCard::resetData();
    m_holdings = {};
}

std::optional<GsMJCard> TileHandCard::Char2Card(CardByte value) {
    const GsMJCard tile{getCardColor(value), getCardPoint(value)};
    const bool ranked = tile.color <= SUIT_DIAMONDS && tile.point >= kAce && tile.point <= kKing;
    // The values 14 and 15 are let through even when they fail the test of colour and point.
    if (ranked || value == 14 || value == 15) return tile;
    return std::nullopt;
}

int TileHandCard::getSelectColor() const {
    const int hearts = getCardCountbyColor(SUIT_HEARTS);
    const int clubs = getCardCountbyColor(SUIT_CLUBS);
    // Finds the colour with the fewest tiles; on a tie diamonds win over clubs and clubs over
    // hearts. With 4 hearts, 4 clubs and 5 diamonds the result is 2.
    if (getCardCountbyColor(SUIT_DIAMONDS) <= std::min(hearts, clubs)) return 3;
    return clubs <= hearts ? 2 : 1;
}

bool TileHandCard::existPoker(const CardList& tiles) const {
    return std::ranges::all_of(tiles, [this](CardByte tile) { return getCardCount(tile) > 0; });
}

void TileHandCard::replacePoker(const CardList& removed, const CardList& added) {
    for (const CardByte tile : removed) delCard(tile);
    for (const CardByte tile : added) addCard(tile);
}

void TileHandCard::setFirstDealCard(const CardList& tiles) {
    m_holdings.firstDeal = tiles;
    // The tiles join whatever the hand already holds, so a second call adds to it although
    // firstDeal is replaced.
    for (const CardByte tile : tiles) addCard(tile);
}

void TileHandCard::delLastOutCard() {
    if (!m_played.empty()) m_played.pop_back();
}

std::vector<TileHandCard::Meld> TileHandCard::getShunKeBySign(int sign) const {
    std::vector<Meld> melds = m_holdings.melds;
    std::erase_if(melds, [sign](const Meld& meld) { return meld.sign != sign; });
    return melds;
}

bool TileHandCard::isPengContain(CardByte tile) const {
    return std::ranges::any_of(m_holdings.melds, pengOf(tile));
}

void TileHandCard::delPeng(CardByte tile) {
    // Removes every matching meld, not just the first.
    std::erase_if(m_holdings.melds, pengOf(tile));
}

bool TileHandCard::isInEXWindRainCards(CardByte tile) const {
    return std::ranges::count(m_holdings.windRainTiles, tile) > 0;
}

CardList TileHandCard::kongTiles(bool concealed) const {
    CardList tiles;
    for (const Kong& kong : m_holdings.kongs) {
        if (kong.concealed == concealed) tiles.push_back(kong.tile);
    }
    return tiles;
}
