/*
 * Two sprites fade for ever in opposite phase under one node, so that showing, hiding or moving
 * the node handles both.
 */
#include "bridge/bidding/KeyHighlight.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

KeyHighlight::KeyHighlight(const std::string& firstGlow, const std::string& secondGlow) {
    auto* first = create<Sprite>(firstGlow);
    first->setOpacity(0);
    first->runAction(act::forever(act::sequence(act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds))));
    addChild(first);

    auto* second = create<Sprite>(secondGlow);
    second->runAction(act::forever(act::sequence(act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds))));
    addChild(second);
    setVisible(false);
}

void KeyHighlight::showAt(const Node* key) {
    setVisible(key != nullptr);
    // The centre passes through window coordinates, for the key may have another parent. This node
    // needs its own parent by then.
    if (key) setPosition(getParent()->convertToNodeSpace(key->getWorldBox().centre()));
}
