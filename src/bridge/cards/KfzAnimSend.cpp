/*
 * Puts hidden cards in the middle of the window and sends each to its place by its own action, a
 * tenth of a second apart. hasLanded follows the cards, but onFinished comes from a separate
 * timer.
 */
#include "bridge/cards/KfzAnimSend.h"

#include "bridge/cards/HandLayout.h"
#include "bridge/cards/KfzTile.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr float kSecondsPerCard = 0.1f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kStartScale = 0.3f;  // of the size at which the card lands
/// By ViewId, after the start delay.
constexpr float kFinishSeconds[] = {2.4f, 1.8f, 2, 2.2f};

ActionPtr flyTo(const CardPlace& place) {
    return act::together(act::moveTo(kFlightSeconds, place.position, Ease::SineOut),
                         act::together(act::scaleTo(kFlightSeconds, place.scale),
                                       act::rotateTo(kFlightSeconds, place.rotation)));
}

}  // namespace

void KfzAnimSend::sendPoker(std::span<const CardByte> cards, float delay, Callback onFinished) {
    clearPoker();
    m_onFinished = std::move(onFinished);
    const auto playSound = [this] {
        if (m_view != VIEW_BOTTOM) SoundManager::getInstance()->playSendPoker();
    };

    const std::vector<CardPlace> places = placesOfHand(m_view, cards, false);
    m_cardsToLand = static_cast<int>(cards.size());
    for (int i = 0; i < m_cardsToLand; ++i) {
        KfzTileBase* card = KfzTileFactory::createTile(TILE_HAND, m_view, cards[i], i);
        card->setVisible(false);
        card->setScale(places[i].scale * kStartScale);
        // Needs the scale set above: half of the shrunken size is taken off, so that the card's
        // middle and not its corner is at the window's middle.
        card->setPosition(convertToNodeSpace(windowSize().centre()) - card->getBoundingBox().size().centre());
        addChild(card, i);
        card->runAction(act::sequence(act::delay(delay + (i + 1) * kSecondsPerCard), act::show(),
                                      act::call(playSound), flyTo(places[i]),
                                      act::call([this] { --m_cardsToLand; })));
    }
    // With thirteen cards the last sets off 1.3 seconds after the delay and lands at 1.5, before
    // even the shortest of these times, 1.8.
    scheduleOnce(&KfzAnimSend::finish, delay + kFinishSeconds[m_view]);
}

void KfzAnimSend::clearPoker() {
    removeAllChildren();
    unscheduleAll();
    m_cardsToLand = 0;
}

void KfzAnimSend::finish(float) {
    // Emptied before the call, so that the callback may start another deal without losing the new
    // callback.
    if (const Callback onFinished = std::exchange(m_onFinished, nullptr)) onFinished(*this);
}
