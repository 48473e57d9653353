/*
 * Checks how card bytes turn into pictures: which cells of the sheets a tile shows, in each view
 * and kind, and how cards move when a hand is sorted. Tiles come from the factory or straight from
 * their class, and their drawn sprites are compared with the cells expected.
 */
#include "CardsTest.h"
#include "bridge/cards/CardSheets.h"
#include "bridge/cards/PlayableHand.h"
#include "bridge/cards/legacy/MahjongViews.h"
#include "bridge/cards/legacy/SpareTiles.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

using CardSpriteTest = CardsTest;

TEST_F(CardSpriteTest, EachCardIsCutFromItsOwnCells) {
    // The column is the lower half of the byte less one, so 0x3A gives 10 - 1 = 9. The rows do not
    // simply follow the upper half: 3 lies in row 3 and 4 in row 2. Played cards have a column
    // order of their own.
    const struct {
        CardByte card;
        int column, row, playedColumn;
    } cases[] = {{0x3A, 9, 3, 3}, {0x1D, 12, 0, 6}, {0x41, 0, 2, 2}, {0x2B, 10, 1, 4}};
    for (const auto& [card, column, row, playedColumn] : cases) {
        EXPECT_EQ(KfzTileBase::getTileZi2(card)->getPicture(), kIndexSheet.cell(column, row));
        KfzTileBase* played = KfzTileFactory::createTile(TILE_OUT, VIEW_BOTTOM, card, 0);
        EXPECT_EQ(played->seek<Sprite>("IMG_TILE")->getPicture().source().x, playedColumn * kCardSize.width);
    }
    EXPECT_EQ(kCardSheet.cell(0).size(), kCardSize);
}

TEST_F(CardSpriteTest, EveryViewDrawsTheFaceWithItsIndexOrTheBackAlone) {
    const auto drawn = [](KfzTileBase& tile) {
        std::vector<Picture> pictures;
        forEachDrawn(tile, [&](Node& node) {
            if (const auto* sprite = dynamic_cast<Sprite*>(&node)) pictures.push_back(sprite->getPicture());
        });
        return pictures;
    };
    // Compares the whole image, not one cell, so any index at all counts.
    const auto fromIndexSheet = [](const Picture& picture) {
        return picture.image() == kIndexSheet.cell(0).image();
    };
    for (const ViewId view : kViews) {
        KfzTileBase* back = KfzTileFactory::createTile(TILE_HAND, view, kNoCard);
        // In this sheet cell 1 is the back and cell 0 the blank face that the index is laid on.
        EXPECT_THAT(drawn(*back), testing::Contains(kCardSheet.cell(1)));
        EXPECT_THAT(drawn(*back), testing::Not(testing::Contains(testing::Truly(fromIndexSheet))));

        KfzTileBase* face = KfzTileFactory::createTile(TILE_HAND, view, 0x3A);
        face->setMask(true);
        EXPECT_THAT(drawn(*face), testing::Contains(kCardSheet.cell(0)));
        EXPECT_THAT(drawn(*face), testing::Contains(kIndexSheet.cell(9, 3)));
        EXPECT_EQ(face->isMask(), view == VIEW_BOTTOM || view == VIEW_TOP) << "side cards have no mask";

        // The new value has to replace the old index; the tile must not draw both.
        face->setValue(0x1D, 0);
        EXPECT_THAT(drawn(*face), testing::Contains(kIndexSheet.cell(12, 0)));
        EXPECT_THAT(drawn(*face), testing::Not(testing::Contains(kIndexSheet.cell(9, 3))));
    }
    EXPECT_EQ(KfzTileFactory::createTile(TILE_HAND, ViewId(4), 0x3A), nullptr);
}

TEST_F(CardSpriteTest, EveryKindSurvivesEveryByteAndFindsItsPictures) {
    for (int kind = 0; kind <= TILE_HU; ++kind) {
        for (int byte = 0; byte < 256; ++byte) {
            const auto value = static_cast<CardByte>(byte);
            // Runs from -1 to 15 over the bytes, so a negative index is tried too.
            const int index = byte % 17 - 1;
            KfzTileFactory::createTile(TileKind(kind), ViewId(byte % kSeatCount), value, index)
                ->setMask(true);
            // This tile is created as one kind and then switched, which takes a different path
            // from creating it as that kind above.
            KfzTileBase* front = create<KfzTileFront>(TILE_HAND, kNoCard, 0);
            front->setType(TileKind(kind));
            front->setValue(value, index);
            front->setImgZiRotation();
            front->setChiSelect();
        }
    }
    EXPECT_THAT(files::missingResources(), testing::IsEmpty());
}

TEST_F(CardSpriteTest, ACardThatPassesAnotherArcsOverIt) {
    auto* hand = add<MahjongHand<KfzHandTileMine>>();
    hand->setTilesValue(CardList{0x25, 0x12});
    // The places are noted before sorting: 0x25 holds the first one now, and 0x12 has to end up
    // there.
    const std::vector<Rect> places = boxesIn(*hand);
    hand->sortTiles();
    hand->updatePosition(true, true);
    // Halfway through, the moving card is above the whole row while the other keeps its height;
    // the second 0.35 seconds bring it down.
    runFor(0.35);
    EXPECT_GT(boxOf(*hand, 0x12).y, places[0].maxY());
    EXPECT_EQ(boxOf(*hand, 0x25).y, places[0].y);
    runFor(0.35);
    EXPECT_LT(distance(boxOf(*hand, 0x12).origin(), places[0].origin()), 0.1);
}

}  // namespace
