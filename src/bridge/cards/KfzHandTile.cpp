/*
 * Keeps a hand of card tiles and lays them out again after each change. The order of m_tiles is
 * the order on the table, and m_open decides whether the tiles hold their cards or only kNoCard.
 * Setting a hand rebuilds all the tiles through replaceCards, and playing a card takes tiles out
 * through delTile; both end in updatePosition, which gets the poses from placesOfHand.
 */
#include "bridge/cards/KfzHandTile.h"

#include <algorithm>

#include "bridge/cards/CardSheets.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kArcSeconds = 0.7f;

ActionPtr arcOver(Point from, Point to) {
    // One card's height above the target, so that the tile passes over the row.
    const float top = to.y + kCardSize.height;
    return act::splineTo(kArcSeconds, {from, {from.x, top}, {to.x, top}, to}, 1);
}

}  // namespace

void KfzHandTileBase::resetUI() {
    replaceCards({}, false);
}

void KfzHandTileBase::setTilesValue(std::span<const CardByte> cards) {
    // A hand other than the player's is open only if it was open already. A hand with no known
    // card is shown as backs, the player's own too.
    const bool open = (m_open || m_view == VIEW_BOTTOM) && std::ranges::any_of(cards, isCard);
    replaceCards({cards.begin(), cards.end()}, open);
}

void KfzHandTileBase::setOpenTile(std::span<const CardByte> cards, CardByte extra) {
    CardList shown(cards.begin(), cards.end());
    if (m_view == VIEW_BOTTOM) {
        shown.push_back(extra);
    } else if (m_view != VIEW_TOP && extra != kNoCard && !shown.empty()) {
        shown.front() = extra;
    }
    // Done before replaceCards cuts the hand to kHandSize, so that unknown cards take up no place.
    // It also drops a kNoCard pushed as the bottom hand's extra.
    std::erase_if(shown, std::not_fn(isCard));
    replaceCards(std::move(shown), true);
}

void KfzHandTileBase::replaceCards(CardList cards, bool open) {
    while (!m_tiles.empty()) removeTile(m_tiles.back());
    m_open = open;
    if (std::ssize(cards) > kHandSize) cards.resize(kHandSize);
    for (const CardByte card : cards) {
        m_tiles.push_back(
            KfzTileFactory::createTile(TILE_HAND, m_view, open && isCard(card) ? card : kNoCard));
        addChild(m_tiles.back());
    }
    onCardsChanged();
    updatePosition(false, false);
}

Point KfzHandTileBase::delTile(CardByte card, int n) {
    if (n < 0) return {};
    if (m_view == VIEW_RIGHT)
        log(LogLevel::Debug, "del hand other tile hand:", m_tiles.size(), ", delcount:", n);

    // A returning player is shown cards of the trick that have left the hand already: they come from
    // where a last card would lie.
    const CardByte oneCard[] = {card};
    Point from = convertToWorldSpace(placesOfHand(m_view, oneCard, m_open).front().position);
    for (int i = 0; i < n; ++i) {
        // In a closed hand every tile holds kNoCard, so a back goes in place of the named card.
        KfzTileBase* tile = findTile(m_open ? card : kNoCard);
        if (!tile) break;
        from = tile->getWorldBox().centre();
        removeTile(tile);
    }
    onCardsChanged();
    // Only the player's own cards slide together; the other hands close up at once.
    updatePosition(m_view == VIEW_BOTTOM, m_view == VIEW_BOTTOM);
    return from;
}

void KfzHandTileBase::removeTile(KfzTileBase* tile) {
    std::erase(m_tiles, tile);
    tile->removeFromParent();
}

void KfzHandTileBase::setJiangPosition(Strain strain) {
    if (strain < STRAIN_CLUBS || strain > STRAIN_SPADES) return;
    // Stable, so both parts keep their order: with hearts, a row of spades, hearts, diamonds and
    // clubs becomes hearts, spades, diamonds and clubs.
    std::stable_partition(m_tiles.begin(), m_tiles.end(), [&](const KfzTileBase* tile) {
        return getCardColor(tile->getValue()) == kSuitOfStrain[strain];
    });
    updatePosition(false, false);
}

void KfzHandTileBase::updatePosition(bool animate, bool reorder) {
    const std::vector<CardPlace> targets = places();
    for (int i = 0; i < std::ssize(m_tiles); ++i) {
        KfzTileBase* tile = m_tiles[i];
        const CardPlace& place = targets[i];
        const auto wasBefore = [&](const KfzTileBase* later) { return later->getIndex() < tile->getIndex(); };

        tile->stopAllActions();
        // getIndex still gives the old place here, as setIndex comes last. With old places 2, 0, 1
        // the first tile arcs, for it has jumped ahead of 0 and 1, while the others slide or snap.
        if (reorder && std::any_of(m_tiles.begin() + i, m_tiles.end(), wasBefore)) {
            tile->runAction(arcOver(tile->getPosition(), place.position));
        } else if (animate) {
            tile->runAction(act::moveTo(kSlideSeconds, place.position, Ease::SineOut));
        } else {
            tile->setPosition(place.position);
        }
        tile->setScale(place.scale);
        tile->setRotation(place.rotation);
        tile->setZOrder(i);
        tile->setIndex(i);
    }
}

std::vector<CardPlace> KfzHandTileBase::places() const {
    return placesOfHand(m_view, getTilesValue(), m_open);
}

CardList KfzHandTileBase::getTilesValue() const {
    CardList cards;
    for (const KfzTileBase* tile : m_tiles) cards.push_back(tile->getValue());
    return cards;
}

KfzTileBase* KfzHandTileBase::findTile(CardByte card) const {
    // Searched from the end, so that a closed hand loses its last back first.
    const auto found = std::ranges::find(m_tiles.rbegin(), m_tiles.rend(), card, &KfzTileBase::getValue);
    return found == m_tiles.rend() ? nullptr : *found;
}

void KfzHandTileBase::setOutCallBack(Callback onPlayed, Callback onSelected, Callback onCleared) {
    m_onPlayed = std::move(onPlayed);
    m_onSelected = std::move(onSelected);
    m_onCleared = std::move(onCleared);
}

// A copy, so that the callback may replace itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void KfzHandTileBase::notify(Callback callback) {
    if (callback) callback(*this);
}
