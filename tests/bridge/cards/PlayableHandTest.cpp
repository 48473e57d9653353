/*
 * Plays a hand by touch, from the bottom and from the top seat, and checks what is selected,
 * greyed and played. Touch points are worked out from the boxes of the drawn tiles, and the out
 * callback records each card in played. It then answers as a server would by calling onOutPoker,
 * which takes the card from the hand; a test can switch this answer off to have the card refused.
 */
#include "CardsTest.h"
#include "engine/widgets/Button.h"
#include "net/models/GameInfoModel.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayableHandTest : public CardsTest, public testing::WithParamInterface<ViewId> {
protected:
    PlayableHandTest() {
        hand.setOpenTile(kHand);
        hand.setOutCallBack([this](KfzHandTileBase& from) {
            played.push_back(from.getSelectTile());
            if (serverAnswers) cards->onOutPoker(GetParam(), played.back(), false);
        });
    }

    /// A point on the strip of the card that shows.
    Point on(CardByte card) {
        // The cards overlap, so the middle of one may lie under its neighbour; 15 from the left
        // edge is still on its own strip.
        const Rect box = boxOf(hand, card);
        return {box.x + 15, box.centre().y};
    }
    Point beyond(CardByte card) { return {on(card).x, centre().y}; }
    // The cards without a mask, those that may be played now; greyed cards have one.
    CardList freeCards() {
        CardList free;
        for (const KfzTileBase* tile : tilesIn(hand)) {
            if (!tile->isMask()) free.push_back(tile->getValue());
        }
        return free;
    }
    // Leaves the finger down, so that a test can interrupt the drag or decide how it ends.
    void beginDrag(CardByte card) {
        touch(TouchPhase::Began, on(card));
        touch(TouchPhase::Moved, beyond(card));
    }

    // Belongs to the table in cards and must not be used once that has been reset.
    KfzHandTileBase& hand = cards->hand(GetParam());
    CardList played;
    bool serverAnswers = true;
};

INSTANTIATE_TEST_SUITE_P(BottomAndTop, PlayableHandTest, testing::Values(VIEW_BOTTOM, VIEW_TOP));

TEST_P(PlayableHandTest, ATapSelectsAndASecondTapOnTheSameCardPlays) {
    // Both boxes are read before the taps, since a selected card grows and pushes its neighbours
    // aside. The two taps that follow hit different cards, so neither may play.
    const Rect plain = boxOf(hand, 0x21), next = boxOf(hand, 0x2C);
    tap(on(0x1B));
    tap(on(0x21));
    EXPECT_EQ(hand.getSelectTile(), 0x21);
    EXPECT_GT(boxOf(hand, 0x21).width, plain.width);
    EXPECT_GT(boxOf(hand, 0x2C).x, next.x);
    EXPECT_THAT(played, IsEmpty());

    tap(on(0x21));
    EXPECT_THAT(played, ElementsAre(0x21));
    EXPECT_EQ(cardsIn(hand).size(), 12u);
    EXPECT_EQ(hand.getSelectTile(), kNoCard);
}

TEST_P(PlayableHandTest, AFirstTapDoesNotOutliveItsSelection) {
    const std::function<void()> interruptions[] = {
        [&] { hand.delTile(0x11); },
        [&] { hand.setCanOutColor(kNoCard); },
        [&] { hand.setOpenTile(kHand); },
        [&] { tap(centre()); },
    };
    for (const auto& interrupt : interruptions) {
        tap(on(0x17));
        interrupt();
        // Had an interruption left the first tap standing, the tap of the next round on the same
        // card would play it. The single tap after the loop does this for the last one.
        EXPECT_EQ(hand.getSelectTile(), kNoCard);
        runFor(1);
    }
    tap(on(0x17));
    EXPECT_THAT(played, IsEmpty());
}

TEST_P(PlayableHandTest, ADragToTheMiddlePlaysAndOneThatComesBackDoesNot) {
    // Noted before the drag, because the card then follows the finger and on() would give its new
    // place.
    const Point home = on(0x3D);
    beginDrag(0x3D);
    EXPECT_NEAR(boxOf(hand, 0x3D).centre().y, centre().y, 0.1);
    touch(TouchPhase::Ended, home);
    runFor(0.6);
    EXPECT_TRUE(boxOf(hand, 0x3D).contains(home));
    EXPECT_THAT(played, IsEmpty());

    drag(on(0x36), beyond(0x36));
    EXPECT_THAT(played, ElementsAre(0x36));
}

TEST_P(PlayableHandTest, ARefusedCardGoesBackIntoTheHand) {
    // The card is still sent, once, but without the server's answer it has to return by itself.
    serverAnswers = false;
    const Point home = on(0x36);
    drag(home, beyond(0x36));
    runFor(0.6);
    EXPECT_THAT(played, ElementsAre(0x36));
    EXPECT_TRUE(boxOf(hand, 0x36).contains(home));
}

TEST_P(PlayableHandTest, AnInterruptedDragPlaysNothingAndLeavesNoCardAstray) {
    const std::vector<Rect> atRest = boxesIn(hand);
    const std::function<void()> interruptions[] = {
        [&] { touch(TouchPhase::Cancelled, centre()); },
        [&] { hand.setCanOutColor(0x12); },
        [&] { hand.setTrustee(true); },
        [&] { hand.setTouchEnabled(false); },
    };
    for (const auto& interrupt : interruptions) {
        // Ends what the last interruption set, such as auto-play or a suit to follow, so that each
        // one meets the same fresh hand.
        hand.resetHandTile();
        hand.setOpenTile(kHand);
        beginDrag(0x48);
        interrupt();
        // The finger moves on and lifts in the middle, where a live drag would play the card. No
        // time passes before the comparison, so the cards have to be back at once.
        touch(TouchPhase::Moved, centre());
        touch(TouchPhase::Ended, centre());
        EXPECT_EQ(boxesIn(hand), atRest);
    }
    EXPECT_THAT(played, IsEmpty());
}

TEST_P(PlayableHandTest, TheTableMayGoAwayInsideTheCallbacks) {
    // The third callback empties the hand during the drag, so nothing is left to play and the
    // table survives. The first destroys the table, and with it the hand that is calling; it runs
    // only at the second tap below.
    hand.setOutCallBack([&](KfzHandTileBase&) { cards.reset(); }, {},
                        [&](KfzHandTileBase&) { hand.resetHandTile(); });
    drag(on(0x11), beyond(0x11));
    ASSERT_TRUE(cards);

    hand.setOpenTile(kHand);
    // One point for both taps: the first one moves the card, and after the second there is no hand
    // to ask.
    const Point card = on(0x11);
    tap(card);
    tap(card);
    EXPECT_THAT(scene()->getChildren(), IsEmpty());
}

TEST_P(PlayableHandTest, OnlyTheSuitLedCanBeTouchedWhileTheHandHasIt) {
    // The three hearts may be played as 0x25 is one too; the other ten cards are greyed.
    hand.setCanOutColor(0x25);
    EXPECT_THAT(freeCards(), ElementsAre(0x21, 0x2C, 0x2A));
    // The ten of hearts reaches under the king of clubs.
    tap(on(0x3D));
    tap(on(0x3D));
    EXPECT_EQ(hand.getSelectTile(), kNoCard);
    EXPECT_THAT(played, IsEmpty());

    // A finger that slides from a heart onto the greyed king has left what may be played.
    int cleared = 0;
    hand.setOutCallBack([](KfzHandTileBase&) {}, {}, [&](KfzHandTileBase&) { ++cleared; });
    touch(TouchPhase::Began, on(0x2A));
    touch(TouchPhase::Moved, on(0x3D));
    // Reported while the finger is still down, not when it lifts.
    EXPECT_EQ(cleared, 1);
    touch(TouchPhase::Ended, on(0x3D));

    // Without a heart the hand is free to play anything: 13 - 3 = 10 cards.
    for (const CardByte heart : {0x21, 0x2C, 0x2A}) hand.delTile(heart);
    hand.setCanOutColor(0x25);
    EXPECT_EQ(freeCards().size(), 10u);
}

TEST_P(PlayableHandTest, HintsGoRoundTheCardsThatMayBePlayed) {
    hand.setCanOutColor(0x25);
    // The fourth hint wraps round to the first heart. After all cards are unselected, selectTips
    // brings back the card hinted last.
    for (const CardByte expected : {0x21, 0x2C, 0x2A, 0x21}) {
        hand.showTips();
        EXPECT_EQ(hand.getSelectTile(), expected);
    }
    hand.setAllUnSelect();
    hand.selectTips();
    EXPECT_EQ(hand.getSelectTile(), 0x21);
}

TEST_P(PlayableHandTest, ThePlayButtonNeverGetsAGreyedDroppedOrOtherCard) {
    // Selects 0x2C in a full hand, makes one change and returns what selectTips leaves selected.
    // Moving a suit keeps the card. When it is greyed or dropped, or another card leaves, the
    // answer has to be no card, not some other one.
    const auto selectedAfter = [&](const std::function<void()>& change) {
        hand.setOpenTile(kHand);
        tap(on(0x2C));
        change();
        hand.selectTips();
        return hand.getSelectTile();
    };
    EXPECT_EQ(selectedAfter([&] { hand.setJiangPosition(STRAIN_DIAMONDS); }), 0x2C);
    EXPECT_EQ(selectedAfter([&] { hand.setCanOutColor(0x12); }), kNoCard);
    EXPECT_EQ(selectedAfter([&] { hand.delTile(0x11); }), kNoCard);
    EXPECT_EQ(selectedAfter([&] { tap(centre()); }), kNoCard);
}

TEST_P(PlayableHandTest, ButtonsUnderTheHandGetTheirTouchesAndKeepTheSelection) {
    tap(on(0x2C));
    int taps = 0;
    // A tap in the middle would otherwise drop the selection, and one on the selected card would
    // play it.
    for (const Point place : {centre(), on(0x2C)}) {
        auto* button = add<Button>();
        button->setSize({140, 56});
        button->setPosition(place);
        button->setTouchCallback([&](Ref*, TouchEventType type) { taps += type == TouchEventType::Ended; });
        tap(place);
    }
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(hand.getSelectTile(), 0x2C);
}

TEST_P(PlayableHandTest, NoTouchCountsForAViewerOrOnceTheSceneHasSwitchedItOff) {
    GameInfoModel::Get()->isWatching = true;
    tap(on(0x11));
    GameInfoModel::Get()->isWatching = false;
    hand.setTouchEnabled(false);
    // Leaving and entering the scene must not switch the touches on again.
    hand.detachFromParent();
    scene()->addChild(&hand);
    tap(on(0x11));
    EXPECT_EQ(hand.getSelectTile(), kNoCard);
}

TEST_P(PlayableHandTest, AutoPlayKeepsTheHandGreyUntilItEndsOrTheBoardDoes) {
    hand.setTrustee(true);
    // Each of these calls works out anew which cards are grey, and none of them may free a card
    // during auto-play.
    hand.setCanOutColor(kNoCard);
    hand.setCanOutPoker(0x21);
    hand.delTile(0x11);
    EXPECT_THAT(freeCards(), IsEmpty());
    hand.setTrustee(false);
    // Twelve, as 0x11 has gone; the guide to 0x21 no longer holds the others back.
    EXPECT_EQ(freeCards().size(), 12u);

    hand.setTrustee(true);
    // Auto-play is not switched off here, so the reset has to end it. The same cards then show
    // their faces at the bottom and their backs at the top.
    hand.resetHandTile();
    hand.setTilesValue(kHand);
    EXPECT_EQ(freeCards(), GetParam() == VIEW_BOTTOM ? kHand : kBacks);
}

TEST_P(PlayableHandTest, TheGuidedCardStaysTheOnlyOneAndHasAnArrowInTheFirstTricks) {
    std::vector<bool> hadArrow;
    for (const CardByte card : {0x3D, 0x11, 0x2C, 0x48}) {
        hand.setCanOutPoker(card);
        // Following suit, set after the guide, must not free the other cards of that suit.
        hand.setCanOutColor(card);
        EXPECT_THAT(freeCards(), ElementsAre(card));
        const Node* arrow = hand.seek("tipsArrow");
        hadArrow.push_back(arrow);
        if (arrow) {
            EXPECT_NEAR(arrow->getWorldPosition().x, on(card).x, 10);
        }
        hand.delTile(card);
        EXPECT_FALSE(hand.seek("tipsArrow"));
    }
    // The arrow comes with the first three guided cards at the bottom, but at the top only with
    // the second and third.
    EXPECT_THAT(hadArrow, ElementsAre(GetParam() == VIEW_BOTTOM, true, true, false));

    // 0x3D has already been played, so this guide finds no card and greys nothing: 13 - 4 = 9 stay
    // free.
    hand.setCanOutPoker(0x3D);
    EXPECT_EQ(freeCards().size(), 9u);
}

}  // namespace
