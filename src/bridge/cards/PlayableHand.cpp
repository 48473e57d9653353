/*
 * Turns touches and hints into one selected card, and reports a play through a callback while the
 * card stays in the hand. The selection is a flag on the tiles, and a tile's mask is what bars it
 * from being chosen by touch or by tip. Positions are worked out from the selection, so a change
 * to it needs a new layout. New or removed cards clear selection, hint and arrow before that
 * layout. Both hands share this code and differ in `Style` and in the direction of `reachOf`.
 */
#include "bridge/cards/PlayableHand.h"

#include "bridge/cards/CardSheets.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "net/models/GameInfoModel.h"
#include "util/sound/SoundManager.h"

using namespace engine;

/// What differs between the bottom hand and the top one.
struct PlayableHand::Style {
    float selectedScale;
    float selectedDrop;  ///< the top hand's card grows downward
    float gapAfterSelected;
    const char* arrowFile;
    float arrowScale;
    float arrowHeight;     ///< above the card's foot
    int firstGuidedTrick;  ///< from 0
};

namespace {

constexpr float kPlayReach = 0.2f;   // a card that is dragged beyond this is played
constexpr float kClearReach = 0.3f;  // a touch beyond this drops the selection
constexpr int kDraggedZOrder = 500;
constexpr int kArrowZOrder = 400;
constexpr int kLastGuidedTrick = 2;
constexpr float kArrowSwing = 30;
constexpr float kArrowSeconds = 0.8f;

bool isPlayable(const KfzTileBase* tile) {
    return tile && isCard(tile->getValue()) && !tile->isMask();
}

// The buttons that play the selected card lie under the hands, and so are offered a touch after them.
bool isOnButton(Point world) {
    bool found = false;
    forEachDrawn(*Director::getInstance().getRunningScene(), [&](Node& node) {
        found = found || (node.isTouchEnabled() && dynamic_cast<Button*>(&node) && node.hitTest(world));
    });
    return found;
}

}  // namespace

const PlayableHand::Style& PlayableHand::style() const {
    static constexpr Style kBottom{1, 0, kCardSize.width / 4, "tipsArrow.png", 1, 230, 0};
    static constexpr Style kTop{
        0.7f, kCardSize.height * 0.15f, kCardSize.width * 0.15f, "tipsArrow_up.png", 0.8f, -70, 1};
    return getView() == VIEW_BOTTOM ? kBottom : kTop;
}

PlayableHand::PlayableHand(ViewId view) : KfzHandTileBase(view) {
    setTouchEnabled(true);
}

// The cards

void PlayableHand::resetUI() {
    // `onCardsChanged` keeps both of these, so they are put back here. Otherwise the next open
    // hand would stay greyed, and the arrow would go by the old count.
    m_trustee = false;
    m_playedCount = 0;
    KfzHandTileBase::resetUI();
}

void PlayableHand::onCardsChanged() {
    forgetSelection();
    m_hint = kNoCard;
    greyAll(false);
}

Point PlayableHand::delTile(CardByte card, int n) {
    // This counts calls, not cards, and `setCanOutPoker` uses it as the number of the trick, from
    // 0.
    ++m_playedCount;
    return KfzHandTileBase::delTile(card, n);
}

std::vector<CardPlace> PlayableHand::places() const {
    std::vector<CardPlace> places = KfzHandTileBase::places();
    float gap = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The gap is added before the selection is tested, so the selected card keeps its x and
        // only later ones move. With the third of five bottom cards selected, the fourth and fifth
        // shift right by a quarter of a card.
        places[i].position.x += gap;
        if (!m_tiles[i]->isSelect()) continue;
        places[i].scale = style().selectedScale;
        places[i].position.y -= style().selectedDrop;
        gap = style().gapAfterSelected;
    }
    return places;
}

void PlayableHand::updatePosition(bool animate, bool reorder) {
    KfzHandTileBase::updatePosition(animate, reorder);
    if (!m_arrow) return;
    // An arrow implies that its card is in the hand, since `onCardsChanged` removes it whenever
    // cards change; hence no null check. The place comes from `places()` because an animated tile
    // may still be on its way.
    const CardPlace place = places()[findTile(m_arrowCard)->getIndex()];
    const float stripWidth = kCardSize.width * place.scale * kFanPitch;
    m_arrow->setPosition(place.position + Point{stripWidth / 2, style().arrowHeight});
}

// The selection

KfzTileBase* PlayableHand::selectedTile() const {
    const auto found = std::ranges::find_if(m_tiles, &KfzTileBase::isSelect);
    return found == m_tiles.end() ? nullptr : *found;
}

CardByte PlayableHand::getSelectTile() const {
    const KfzTileBase* tile = selectedTile();
    return tile ? tile->getValue() : kNoCard;
}

void PlayableHand::select(KfzTileBase& tile) {
    // Selecting the same card again keeps `m_tappedOnce`, which is how a second tap comes to play
    // it. A different card starts afresh.
    if (!tile.isSelect()) forgetSelection();
    tile.setSelect(true);
    m_hint = tile.getValue();
    updatePosition(false, false);
}

// Does no layout itself; the caller has to see to that.
void PlayableHand::forgetSelection() {
    for (KfzTileBase* tile : m_tiles) tile->setSelect(false);
    m_gesture = Gesture::None;
    m_tappedOnce = false;
}

void PlayableHand::setAllUnSelect() {
    forgetSelection();
    updatePosition(false, false);
}

void PlayableHand::showTips() {
    const auto hinted = std::ranges::find(m_tiles, m_hint, &KfzTileBase::getValue);
    // The search starts behind the hinted card and wraps round. With playable cards at places 1
    // and 3, a hint at 1 gives 3, and the next call gives 1. A hint that is not in the hand leads
    // to the first playable card.
    auto next = std::find_if(hinted == m_tiles.end() ? hinted : hinted + 1, m_tiles.end(), isPlayable);
    if (next == m_tiles.end()) next = std::ranges::find_if(m_tiles, isPlayable);
    if (next != m_tiles.end()) select(**next);
}

void PlayableHand::selectTips() {
    if (KfzTileBase* tile = findTile(m_hint); isPlayable(tile)) select(*tile);
}

// What may be played

void PlayableHand::greyAll(bool greyed) {
    removeArrow();
    // Only an open hand is greyed. `m_trustee` overrides a request to free the cards.
    for (KfzTileBase* tile : m_tiles) tile->setMask(isOpen() && (greyed || m_trustee));
}

// This frees no card of the suit led: the tutorial may have narrowed the choice further.
void PlayableHand::setCanOutColor(CardByte lead) {
    setAllUnSelect();
    const auto follows = [&](const KfzTileBase* tile) {
        return getCardColor(tile->getValue()) == getCardColor(lead);
    };
    // `greyAll(false)` also removes the arrow, whereas greying by suit below leaves it in place.
    if (!isCard(lead) || std::ranges::none_of(m_tiles, follows)) return greyAll(false);
    for (KfzTileBase* tile : m_tiles) {
        if (!follows(tile)) tile->setMask(true);
    }
}

void PlayableHand::setCanOutPoker(CardByte card) {
    KfzTileBase* guided = isCard(card) && !m_trustee ? findTile(card) : nullptr;
    // This must precede `showArrow`, as it removes any arrow. The layout in `setAllUnSelect` at
    // the end then puts the new one in position.
    greyAll(guided != nullptr);
    if (guided) {
        guided->setMask(false);
        // The bottom hand gets the arrow at counts 0, 1 and 2, the top hand at 1 and 2.
        if (m_playedCount >= style().firstGuidedTrick && m_playedCount <= kLastGuidedTrick) showArrow(card);
    }
    setAllUnSelect();
}

void PlayableHand::setTrustee(bool on) {
    // Set before `greyAll`, which reads it. Turning it off frees every card, as earlier limits are
    // not remembered.
    m_trustee = on;
    greyAll(on);
    if (on) setAllUnSelect();
}

void PlayableHand::showArrow(CardByte card) {
    auto* picture = create<Sprite>(style().arrowFile);
    picture->setName("tipsArrow");
    picture->setScale(style().arrowScale);
    picture->runAction(
        act::forever(act::sequence(act::moveTo(kArrowSeconds, {0, -kArrowSwing}, Ease::SineInOut),
                                   act::moveTo(kArrowSeconds, {0, kArrowSwing}, Ease::SineInOut))));
    m_arrowCard = card;
    // The outer node is moved by `updatePosition` and the picture swings inside it, so a layout
    // does not disturb the swing.
    m_arrow = create<Node>();
    m_arrow->addChild(picture);
    addChild(m_arrow, kArrowZOrder);
}

void PlayableHand::removeArrow() {
    if (m_arrow) std::exchange(m_arrow, nullptr)->removeFromParent();
}

// Touches. Whatever ends the selection ends the gesture too, so a gesture always has its card.

KfzTileBase* PlayableHand::tileAt(Point world) const {
    // Searched from the back, because later cards lie over earlier ones in the fan.
    const auto found = std::find_if(m_tiles.rbegin(), m_tiles.rend(),
                                    [&](const KfzTileBase* tile) { return tile->hitTest(world); });
    return found == m_tiles.rend() ? nullptr : *found;
}

// At a quarter of the window's height this gives 0.25 for the bottom hand and 0.75 for the top
// one.
float PlayableHand::reachOf(Point world) const {
    const float share = world.y / windowSize().height;
    return getView() == VIEW_BOTTOM ? share : 1 - share;
}

void PlayableHand::selectByTouch(KfzTileBase& tile) {
    select(tile);
    // Set after `select`, which resets the gesture when the card is a new one. The callback comes
    // last, since it may change the hand.
    m_gesture = Gesture::Pressing;
    SoundManager::getInstance()->playClick();
    notify(m_onSelected);
}

bool PlayableHand::touchBegan(const Touch& touch) {
    if (GameInfoModel::Get()->isWatching || isOnButton(touch.location)) return false;
    KfzTileBase* tile = tileAt(touch.location);
    if (isPlayable(tile)) {
        selectByTouch(*tile);
        return true;
    }
    // A touch on a greyed card keeps the selection; only one that misses the cards, far enough
    // out, drops it.
    if (!tile && reachOf(touch.location) > kClearReach) {
        m_hint = kNoCard;
        if (selectedTile()) setAllUnSelect();
        notify(m_onCleared);
    }
    return false;
}

void PlayableHand::touchMoved(const Touch& touch) {
    if (m_gesture == Gesture::Pressing) {
        // A greyed card counts as no card: the finger has left what may be played.
        if (KfzTileBase* tile = tileAt(touch.location); isPlayable(tile)) {
            if (!tile->isSelect()) selectByTouch(*tile);
            return;
        }
        // Short of this reach the gesture stays a press, and the finger can still slide to another
        // card. Once dragging, it keeps the same card until release.
        if (reachOf(touch.location) >= kPlayReach) m_gesture = Gesture::Dragging;
        notify(m_onCleared);
    }
    // Checked again because the callback may have ended the gesture, and then there might be no
    // selected tile to move.
    if (m_gesture != Gesture::Dragging) return;
    KfzTileBase* tile = selectedTile();
    tile->setZOrder(kDraggedZOrder);
    tile->setPosition(convertToNodeSpace(touch.location) - tile->getBoundingBox().size().centre());
}

void PlayableHand::touchEnded(const Touch& touch) {
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    if (gesture == Gesture::None) return;
    const bool dragged = gesture == Gesture::Dragging;
    // The first tap finds `m_tappedOnce` false and sets it; the second finds it true and plays. A
    // drag released at 0.1 plays nothing, and its card glides back, still selected but needing two
    // taps.
    const bool plays = dragged ? reachOf(touch.location) > kPlayReach : m_tappedOnce;
    m_tappedOnce = !dragged && !plays;
    if (dragged) updatePosition(true, false);
    if (plays) notify(m_onPlayed);
}

void PlayableHand::touchCancelled(const Touch&) {
    if (m_gesture != Gesture::None) setAllUnSelect();
}
