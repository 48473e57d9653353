/*
 * Drives the table's cards through sorting, layout, dealing, playing and collecting, then reads
 * tiles and boxes back from the scene to see what a player would see. A card is one byte: the suit
 * in the high four bits, the rank in the low four, with 1 for the ace. Animations advance as a
 * test calls runFor, so the lengths of those calls decide which stage is examined. TrickTest
 * builds on the same fixture and adds the step that plays four aces and has them collected.
 */
#include "CardsTest.h"
#include "engine/io/Files.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Suits ascend by the high digit. Within a suit the ace leads and the other ranks descend, so
// 0x11, 0x1D, 0x12 reads as ace, thirteen, two.
TEST(SortCard, OrdersBySuitWithAcesFirstAndLeavesBacksAlone) {
    EXPECT_THAT(sortCard({0x42, 0x31, 0x12, 0x1D, 0x25, 0x11}),
                ElementsAre(0x11, 0x1D, 0x12, 0x25, 0x31, 0x42));
    // One byte that is no card, 0 or 0xFF, makes sortCard give the whole list back in its old
    // order: 0x42 stays ahead of 0x11.
    EXPECT_THAT(sortCard({0x42, 0, 0x11}), ElementsAre(0x42, 0, 0x11));
    EXPECT_THAT(sortCard({0x42, 0xFF, 0x11}), ElementsAre(0x42, 0xFF, 0x11));
}

// Hands

TEST_F(CardsTest, AShortHandStaysCentred) {
    for (const std::size_t count : {13, 5, 1}) {
        cards->hand(VIEW_BOTTOM).setTilesValue(std::span(kHand).first(count));
        const std::vector<Rect> boxes = boxesIn(*scene());
        EXPECT_NEAR((boxes.front().x + boxes.back().maxX()) / 2, centre().x, 0.1);
    }
}

// Bytes that are no cards, 0 and 0x7F, are dropped on opening. The second setJiangPosition
// replaces the first, so the hearts 0x21 and 0x2C move to the front and the other suits follow in
// their order.
TEST_F(CardsTest, AHandOpensWithTheCardsGivenAndClosesForTheNextBoard) {
    for (const ViewId view : {VIEW_LEFT, VIEW_TOP, VIEW_RIGHT}) {
        KfzHandTileBase& hand = cards->hand(view);
        hand.setOpenTile(CardList{0x11, 0x21, 0x2C, 0, 0x7F, 0x42});
        hand.setJiangPosition(STRAIN_NOTRUMP);
        hand.setJiangPosition(STRAIN_HEARTS);
        EXPECT_THAT(cardsIn(hand), ElementsAre(0x21, 0x2C, 0x11, 0x42));

        hand.resetHandTile();
        hand.setTilesValue(CardList(20, 0x11));
        EXPECT_EQ(cardsIn(hand), kBacks);
    }
}

TEST_F(CardsTest, APlayedCardLeavesFromWhereItLay) {
    for (const ViewId view : kViews) {
        KfzHandTileBase& hand = cards->hand(view);
        hand.setOpenTile(kHand);
        // Read before the removal, because delTile must return the centre that the card had while
        // it still lay in the hand.
        const Point open = boxOf(hand, 0x39).centre();
        EXPECT_EQ(hand.delTile(0x39), open);
        // The card has already gone, so this second call must leave the other twelve alone.
        hand.delTile(0x39);
        EXPECT_EQ(cardsIn(hand).size(), 12u);

        hand.setTilesValue(kBacks);
        const Point last = boxesIn(hand).back().centre();
        // Backs have no value to match, so the last tile is the one taken. The count of 20 below
        // exceeds what is left and simply empties the hand.
        EXPECT_EQ(hand.delTile(0x39), last);
        hand.delTile(0x38, 20);
        EXPECT_THAT(cardsIn(hand), IsEmpty());
    }
}

class TabletCardsTest : public CardsTest {
protected:
    TabletCardsTest() : CardsTest({960, 720}) {}
};

TEST_F(TabletCardsTest, AnOpenSideHandShowsEveryIndexBetweenThePanelAndTheTrick) {
    CardList longSuit{0x21, 0x31, 0x41};
    // With the three single cards this makes thirteen, ten of them in one suit.
    for (int rank = 1; rank <= 10; ++rank) longSuit.push_back(getPoker(SUIT_SPADES, rank));
    for (const ViewId view : {VIEW_LEFT, VIEW_RIGHT}) {
        cards->hand(view).setOpenTile(sortCard(longSuit));
        cards->spot(view).pushTile(0x22, false);
        const std::vector<Rect> boxes = boxesIn(cards->hand(view));
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            EXPECT_TRUE(box->x > 115 && box->maxX() < 960 - 115);
            EXPECT_TRUE(box->intersection(boxOf(cards->spot(view), 0x22)).isEmpty());
            // The index is the 24 by 40 corner at the card's upper left, since y grows upwards.
            // Later cards may cover the rest of a card but not this corner, hence the comparison
            // with every box after it.
            const Rect index{box->x, box->maxY() - 40, 24, 40};
            for (auto over = box + 1; over != boxes.end(); ++over)
                EXPECT_TRUE(over->intersection(index).isEmpty());
        }
    }
}

TEST_F(CardsTest, TheBottomHandGoesDownOnceAndComesBack) {
    const float rest = cards->hand(VIEW_BOTTOM).getPosition().y;
    // The repeated true must leave the hand at rest - 90 and not take it to rest - 180.
    for (const bool lowered : {true, true, false}) {
        cards->lowerBottomHand(lowered);
        runFor(0.3);
        EXPECT_FLOAT_EQ(cards->hand(VIEW_BOTTOM).getPosition().y, lowered ? rest - 90 : rest);
    }
}

// The deal

TEST_F(CardsTest, TheDealEndsOnceWithEveryCardWhereItsHandWillShowIt) {
    for (const ViewId dealer : kViews) {
        int ends = 0;
        // The cards go in reversed, yet at the end they must lie exactly as the hands show kHand.
        // The callback records the dealt picture, clears it, fills the hands and compares boxes
        // and values, so a player sees no jump at the handover.
        cards->deal(CardList(kHand.rbegin(), kHand.rend()), dealer, [&] {
            ++ends;
            const std::vector<Rect> dealt = boxesIn(*scene());
            const CardList values = cardsIn(*scene());
            cards->clearPoker();
            for (const ViewId view : kViews) {
                cards->hand(view).setTilesValue(view == VIEW_BOTTOM ? kHand : kBacks);
                cards->hand(view).setVisible(true);
            }
            EXPECT_EQ(boxesIn(*scene()), dealt);
            EXPECT_EQ(cardsIn(*scene()), values);
        });
        runFor(0.25);
        // From the second dealer on, the hands of the previous round are still visible when deal
        // is called. A count of two therefore also shows that deal takes them out of view.
        EXPECT_EQ(tilesIn(*scene()).size(), 2u) << "only the dealer has cards yet";
        runFor(2.25);
        EXPECT_EQ(ends, 1);
        runFor(2);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(CardsTest, ADealThatIsClearedOrLosesItsTableNeverEnds) {
    const auto fail = [] { ADD_FAILURE(); };
    cards->deal(kHand, VIEW_TOP, fail);
    runFor(1);
    cards->clearPoker();
    runFor(3);
    EXPECT_THAT(tilesIn(*scene()), IsEmpty());

    cards->deal(kHand, VIEW_TOP, fail);
    cards->onOutPoker(VIEW_LEFT, 0x11, false);
    cards->collectTrick(VIEW_LEFT);
    runFor(0.2);
    // Destroys the table with a deal, a flying card and a collection still pending. None of them
    // may call back into it during the next three seconds.
    cards.reset();
    runFor(3);
}

// Tricks

class TrickTest : public CardsTest {
protected:
    void playTrick(ViewId winner) {
        for (const ViewId view : kViews)
            cards->onOutPoker(view, getPoker(kSuits[view], kAce), view >= VIEW_TOP);
        cards->collectTrick(winner);
    }
    Point placeOf(CardByte card) { return boxOf(*scene(), card).centre(); }
};

TEST_F(TrickTest, ACardFliesFromItsHandAndIsNeverSeenTwice) {
    cards->hand(VIEW_BOTTOM).setTilesValue(kHand);
    const Point start = placeOf(0x42);
    cards->onOutPoker(VIEW_BOTTOM, 0x42, false);
    // No frame has run yet, so the card must still be where the hand showed it. From then on each
    // frame must hold exactly one 0x42, whether it belongs to the hand, the flight or the spot.
    EXPECT_LT(distance(placeOf(0x42), start), 0.1);
    for (int frame = 0; frame < 20; ++frame) {
        runFor(1.0 / 60);
        EXPECT_EQ(std::ranges::count(cardsIn(*scene()), 0x42), 1);
    }
    EXPECT_LT(distance(placeOf(0x42), centre() - Point{0, 95}), 0.1);

    // A spot holds one card: the new one replaces 0x42.
    cards->spot(VIEW_BOTTOM).pushTile(0x11, false);
    EXPECT_THAT(cardsIn(cards->spot(VIEW_BOTTOM)), ElementsAre(0x11));
}

TEST_F(TrickTest, ATrickLiesAMomentAndThenGoesToItsWinner) {
    playTrick(VIEW_LEFT);
    runFor(0.95);
    const Point left = placeOf(0x21), right = placeOf(0x41);
    // Four frames lead from 0.95 to about 1.02 seconds, across the moment when the armature takes
    // over. A shift of 2 or more would be a visible jump.
    runFor(4.0 / 60);
    EXPECT_LT(distance(placeOf(0x21), left), 2) << "the armature takes the card over where it lay";
    EXPECT_LT(distance(placeOf(0x41), right), 2);

    runFor(0.85);
    EXPECT_THAT(cardsIn(*scene()), ElementsAre(0x31, 0x11));
    EXPECT_LT(distance(placeOf(0x11), {0, centre().y}), 100);
    runFor(0.1);
    for (const ViewId view : kViews) EXPECT_THAT(cards->spot(view).getChildren(), IsEmpty());
    EXPECT_THAT(files::missingResources(), IsEmpty());
}

TEST_F(TrickTest, AQuickLeadSendsTheLastTrickOffAndStaysItself) {
    for (const ViewId leader : kViews) {
        // The lead comes once while the trick still lies there and once while it is being
        // collected. After 0.75 seconds just the new card is left, and the further two seconds
        // show that the old collection does not sweep it away as well.
        for (const double pause : {0.1, 1.3}) {
            playTrick(leader);
            runFor(pause);
            cards->onOutPoker(leader, 0x12, false);
            runFor(0.75);
            EXPECT_THAT(cardsIn(*scene()), ElementsAre(0x12));
            runFor(2);
            EXPECT_THAT(cardsIn(*scene()), ElementsAre(0x12));
        }
    }
}

TEST_F(TrickTest, AResetAtAnyMomentLeavesNothingBehind) {
    for (const double seconds : {0.1, 0.5, 1.1, 1.7}) {
        playTrick(VIEW_TOP);
        runFor(seconds);
        for (const ViewId view : kViews) cards->spot(view).resetOutTile();
        // Collecting after the reset finds empty spots and must bring no card back. The waits
        // shrink from 1.15 to 0.35 seconds as the reset comes later.
        cards->collectTrick(VIEW_TOP);
        runFor(1.2 - seconds / 2);
        EXPECT_THAT(tilesIn(*scene()), IsEmpty());
    }
}

}  // namespace
