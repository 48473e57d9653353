/*
 * Narrows the bidding box to a single call until a strain is chosen, and points at the next key
 * towards it. The base class reaches offers and markKeys on every redraw of the keys, so the
 * guiding flag alone switches between the two behaviours.
 */
#include "bridge/bidding/XinShouDingYue.h"

#include <utility>

#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr CallByte kGuidedBid = getchNode(1, SUIT_SPADES);

constexpr int kArrowZOrder = 10;
constexpr float kArrowOverlap = 14;  // how far its tip dips into the key
constexpr float kBobHeight = 30;
constexpr float kBobSeconds = 0.8f;

}  // namespace

void XinShouDingYue::resetData() {
    // In this order, so that highlights left by the last auction go out.
    gameDingyue::resetData();
    m_isGuiding = true;
}

bool XinShouDingYue::offers(CallByte call) const {
    return (!m_isGuiding || call == kGuidedBid) && gameDingyue::offers(call);
}

void XinShouDingYue::chooseStrain(Strain strain) {
    // Cleared first, because the base redraws the keys and sends the call before it returns.
    m_isGuiding = false;
    gameDingyue::chooseStrain(strain);
}

void XinShouDingYue::markKeys() {
    if (m_arrow) std::exchange(m_arrow, nullptr)->removeFromParent();
    if (!m_isGuiding) return gameDingyue::markKeys();
    if (!canCall()) return;
    // The arrow stands over the level key at first, and the redraw after a level is chosen moves
    // it to the strain.
    pointAt(hasChosenLevel() ? strainKey(strainOf(kGuidedBid)) : levelKey(getCallNum(kGuidedBid)));
}

void XinShouDingYue::pointAt(Node* key) {
    const Rect box = key->getBoundingBox();
    m_arrow = engine::create<Sprite>("tipsArrow.png");
    m_arrow->setAnchorPoint({0.5f, 0});
    m_arrow->setPosition({box.centre().x, box.maxY() - kArrowOverlap});
    m_arrow->runAction(
        act::forever(act::sequence(act::moveBy(kBobSeconds, {0, kBobHeight}, Ease::SineInOut),
                                   act::moveBy(kBobSeconds, {0, -kBobHeight}, Ease::SineInOut))));
    key->getParent()->addChild(m_arrow, kArrowZOrder);
}
