/*
 * Draws a single card from sprites cut out of shared sheets: a front or a back, and on a front the
 * figure and its index of rank and suit. The virtual `initTile` chooses what is built, by class
 * and kind. A new value or kind discards the children and runs it again, so the picture never lags
 * behind the fields. `m_indexImage` and `m_mask` point at such children and are valid only until
 * the next rebuild.
 */
#include "bridge/cards/KfzTile.h"

#include "bridge/cards/CardSheets.h"

using namespace engine;

namespace {

constexpr CardByte kJokers[] = {14, 15};
constexpr int kFaceColumn = 0;
constexpr int kBackColumn = 1;
constexpr float kSideIndexScale = 1.2f;
constexpr float kSecondIndexScale = 0.46f;
constexpr Point kIndexTop{30, kCardSize.height};  // in the middle of the strip that shows in a fan
constexpr Point kSecondIndexCorner{kCardSize.width - 4, 3};
constexpr Point kTopLeft{0, 1};
constexpr Point kTopMiddle{0.5f, 1};
constexpr Point kTopRight{1, 1};

bool isJoker(CardByte value) {
    return value == kJokers[0] || value == kJokers[1];
}

Sprite* attach(Node& parent, Sprite* sprite, Point anchor, Point position) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent.addChild(sprite);
    return sprite;
}

// Points below the jack give zero or less and share column 0; the jack itself gives column 1.
Sprite* createFigure(CardByte card) {
    const int column = std::max(0, getCardPoint(card) - kJack + 1);
    return create<Sprite>(kFigureSheet.cell(column, sheetRowOf(card)));
}

}  // namespace

// Building waits for this call because a base constructor cannot reach the `initTile` of a derived
// class.
bool KfzTileBase::init() {
    initTile();
    return true;
}

int KfzTileBase::getColor(CardByte value) {
    return isCard(value) ? int{getCardColor(value)} : isJoker(value);
}

int KfzTileBase::getPoint(CardByte value) {
    return isCard(value) ? getCardPoint(value) : isJoker(value);
}

Sprite* KfzTileBase::getTileZi2(CardByte value) {
    if (!isCard(value)) return nullptr;
    auto* index = create<Sprite>(kIndexSheet.cell(getCardPoint(value) - kAce, sheetRowOf(value)));
    index->setAnchorPoint({0, 0});
    return index;
}

void KfzTileBase::setValue(CardByte value, int index) {
    m_value = value;
    m_index = index;
    rebuild();
}

void KfzTileBase::setType(TileKind kind) {
    m_kind = kind;
    rebuild();
}

void KfzTileBase::setMask(bool masked) {
    if (m_mask) m_mask->setVisible(masked);
}

void KfzTileBase::rebuild() {
    // The two pointers are cleared along with the children they point at. The new mask starts
    // hidden, so a greyed card comes back ungreyed, while `m_selected` survives.
    removeAllChildren();
    m_indexImage = m_mask = nullptr;
    initTile();
}

Sprite* KfzTileBase::addCard(float scale, float indexScale) {
    setContentSize(kCardSize * scale);
    const bool faceUp = isCard(m_value);
    Sprite* card = attach(*this, create<Sprite>(kCardSheet.cell(faceUp ? kFaceColumn : kBackColumn)), {}, {});
    card->setScale(scale);
    attach(*card, create<Sprite>("poker_shadow.png"), kAnchorCentre, kCardSize.centre())->setZOrder(-1);
    if (faceUp) {
        attach(*card, createFigure(m_value), kTopRight, {kCardSize.width, kCardSize.height});
        m_indexImage = attach(*card, getTileZi2(m_value), kTopMiddle, kIndexTop);
        m_indexImage->setScale(indexScale);
    }
    return card;
}

// Half a turn about the top left anchor makes the index extend left and up from the corner, and so
// stay on the card.
void KfzTileBase::addSecondIndex(Node& card) {
    if (!isCard(m_value)) return;
    Sprite* index = attach(card, getTileZi2(m_value), kTopLeft, kSecondIndexCorner);
    index->setScale(kSecondIndexScale);
    index->setRotation(180);
}

void KfzTileBase::addMask() {
    m_mask = attach(*this, create<Sprite>("pocke_mask.png"), {}, {});
    m_mask->setVisible(false);
}

void KfzTileMine::initTile() {
    getType() == TILE_HAND ? initHandTile() : initSpareTile(VIEW_BOTTOM);
}

void KfzTileMine::initHandTile() {
    // For a point beyond the king nothing is built, not even the mask, and `setMask` then has no
    // effect.
    if (getCardPoint(getValue()) > kKing) return;
    addSecondIndex(*addCard(1, 1));
    addMask();
}

template <ViewId side>
void KfzTileSide<side>::initTile() {
    if (getType() != TILE_HAND) return initSpareTile(side);
    addCard(kSideCardScale, kSideIndexScale);
}

// The member template is defined in this source file, so both sides are instantiated here for use
// elsewhere.
template class KfzTileSide<VIEW_LEFT>;
template class KfzTileSide<VIEW_RIGHT>;

KfzTileBase* KfzTileFactory::createTile(TileKind kind, ViewId view, CardByte value, int index) {
    switch (view) {
        case VIEW_BOTTOM:
        case VIEW_TOP: return create<KfzTileMine>(kind, value, index);
        case VIEW_LEFT: return create<KfzTileLeft>(kind, value, index);
        case VIEW_RIGHT: return create<KfzTileRight>(kind, value, index);
    }
    return nullptr;
}
