// The kinds of sprite that the tile game had. No view of the bridge table asks for them.

#include "bridge/cards/legacy/SpareTiles.h"

#include "bridge/cards/CardSheets.h"
#include "bridge/cards/HandLayout.h"

using namespace engine;

namespace {

/// A face for each suit, and then the jack, the queen and the king.
constexpr CardSheet kPlayedSheet{"poker_bg.png", 7, 1};
constexpr int kFirstCourtColumn = 4;
constexpr CardSheet kMahjongFaces{"Game/MaJiang/mj_zi.png", 9, 4};
constexpr float kPlayedScale = 0.4f;
constexpr float kSideSkew = -19;
/// By a tile's place in the top row, which is seen in perspective.
constexpr float kSkews[] = {-13, -11, -9, -7, -5, -3, -1, 1, 3, 5, 7, 9, 11, 13};
constexpr Color3B kHuTint{137, 169, 160};
constexpr int kChiSelectZOrder = 10;

// True for places 0 to 13, the ones that `kSkews` covers. `std::ssize` is signed, so a negative
// index compares as negative.
bool hasPlaceInRow(const KfzTileBase& tile) {
    return tile.getIndex() >= 0 && tile.getIndex() < std::ssize(kSkews);
}

// Anchors the picture at the tile's origin and gives the tile the picture's size. Whatever is
// centred on the tile later relies on that size.
Sprite* addBody(KfzTileBase& tile, Picture picture) {
    auto* body = create<Sprite>(std::move(picture));
    body->setAnchorPoint({0, 0});
    tile.addChild(body);
    tile.setContentSize(body->getContentSize());
    return body;
}

// A null face passes straight through, so callers can hand over the result of `getTileZi`
// unchecked.
Sprite* addFace(Sprite& body, Sprite* face, float scale = 1, float skew = 0) {
    if (!face) return nullptr;
    face->setAnchorPoint(kAnchorCentre);
    face->setPosition(body.getContentSize().centre());
    face->setScale(scale);
    face->setSkewY(skew);
    body.addChild(face);
    return face;
}

// The top row has a picture for each place, and the other views share one: place 3 gives
// "mj_bei_3.png" at the top and "mj_bei_side.png" elsewhere.
Picture mahjongPicture(const char* name, const KfzTileBase& tile, ViewId view) {
    const std::string place = view == VIEW_TOP ? std::to_string(tile.getIndex()) : "side";
    return loadPicture(std::string("Game/MaJiang/") + name + "_" + place + ".png");
}

// Each builder gives the face that it added, if any.

Sprite* initOutTile(KfzTileBase& tile, ViewId view) {
    const CardByte card = tile.getValue();
    if (!isCard(card)) return nullptr;
    // Negative below the jack, where the suit picks the column. The jack gives 0 and so column 4,
    // the queen 5 and the king 6, the last of the sheet's seven.
    const int court = getCardPoint(card) - kJack;
    Sprite* body = addBody(tile, kPlayedSheet.cell(court < 0 ? sheetRowOf(card) : kFirstCourtColumn + court));
    body->setName("IMG_TILE");
    body->setScale(kPlayedScale);

    const bool atSide = view == VIEW_LEFT;
    body->setPosition(windowSize().centre() - (atSide ? Point{100, 0} : Point{0, 100}));
    if (atSide) body->runAction(act::rotateTo(0.1f, 90));
    // Replaces the size that `addBody` took from the picture: the width is now the fixed one for
    // the view, and the height is still the unscaled picture's.
    tile.setContentSize({atSide ? MJOutWidthSide : MJOutWidth, body->getContentSize().height});
    Sprite* index =
        addFace(*body, KfzTileBase::getTileZi2(card), atSide ? 0.55f : 0.8f, atSide ? kSideSkew : 0);
    // `addFace` has centred the index. This hangs it by its top left corner from the card's left
    // edge instead.
    index->setAnchorPoint({0, 1});
    index->setPosition({0, kCardSize.height});
    return index;
}

Sprite* initGangTile(KfzTileBase& tile, ViewId view) {
    addBody(tile, mahjongPicture("mj_bei", tile, view));
    // A back has no face, so `m_indexImage` becomes null and `setImgZiRotation` has nothing to
    // turn.
    return nullptr;
}

constexpr auto initWallTile = initGangTile;

Sprite* initChiPGTile(KfzTileBase& tile, ViewId) {
    return addFace(*addBody(tile, loadPicture("Game/MaJiang/mj_chipghu.png")), getTileZi(tile.getValue()));
}

Sprite* initOpenTile(KfzTileBase& tile, ViewId view) {
    // Reads the table with no range check, as `initSpareTile` has already turned away top tiles
    // without a place in the row. Place 0 leans by -13 and place 13 by 13.
    const float skew = view == VIEW_TOP ? kSkews[tile.getIndex()] : kSideSkew;
    return addFace(*addBody(tile, mahjongPicture("mj_out", tile, view)), getTileZi(tile.getValue()), 1, skew);
}

Sprite* initHuTitle(KfzTileBase& tile, ViewId view) {
    tile.setColor(kHuTint);
    return initOpenTile(tile, view);
}

// Pairs a kind of tile with its builder. `inView` is indexed by `ViewId`, and a false there means
// that the tile gets no sprite in that view.
struct Builder {
    TileKind kind;
    Sprite* (*build)(KfzTileBase&, ViewId);
    bool inView[kSeatCount];
};
// Each kind has a single row, so at most one builder runs for a tile.
constexpr Builder kBuilders[] = {
    {TILE_OUT, initOutTile, {true, true, false, false}},
    {TILE_GANG, initGangTile, {false, true, true, true}},
    {TILE_WALL, initWallTile, {false, true, true, false}},
    {TILE_CHIPG, initChiPGTile, {false, true, true, false}},
    {TILE_OPEN, initOpenTile, {false, false, true, false}},
    {TILE_HU, initHuTitle, {false, true, true, false}},
};

}  // namespace

Sprite* getTileZi(CardByte value) {
    // Both count from 1, so 0x25 is column 4 of row 1, and a zero nibble gives -1, which the next
    // line rejects.
    const int column = getCardPoint(value) - 1, row = getCardColor(value) - 1;
    if (column < 0 || column >= kMahjongFaces.columns || row < 0 || row >= kMahjongFaces.rows) return nullptr;
    return create<Sprite>(kMahjongFaces.cell(column, row));
}

void KfzTileBase::initSpareTile(ViewId view) {
    // Leaves the tile without a sprite. At the top the index names a picture and subscripts
    // `kSkews`, so it must be in range before a builder runs; a played tile needs one in every
    // view.
    if ((m_kind == TILE_OUT || view == VIEW_TOP) && !hasPlaceInRow(*this)) return;
    for (const Builder& builder : kBuilders) {
        if (builder.kind == m_kind && builder.inView[view]) m_indexImage = builder.build(*this, view);
    }
}

void KfzTileBase::setImgZiRotation() {
    // Mirrors the face by negating its horizontal scale: 0.8 becomes -0.8, and a second call turns
    // it back.
    if (m_indexImage) m_indexImage->setScale(-m_indexImage->getScaleX(), m_indexImage->getScaleY());
}

void KfzTileBase::setChiSelect() {
    auto* mark = create<Sprite>("Game/MaJiang/chi_select.png");
    // Centred on the size that the builder gave the tile, so the sprite must be built first.
    mark->setPosition(getContentSize().centre());
    addChild(mark, kChiSelectZOrder);
}

void KfzTileFront::initTile() {
    getType() == TILE_HAND ? initHandTile() : initSpareTile(VIEW_TOP);
}
