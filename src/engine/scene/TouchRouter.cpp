#include "engine/scene/TouchRouter.h"

namespace engine {
namespace {

bool isClippedAwayAt(const Node& node, Point world) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->clipsChildren() && !above->hitTest(world)) return true;
    }
    return false;
}

bool canBeTouched(const Node& node) {
    for (const Node* above = &node; above; above = above->getParent()) {
        if (!above->isDrawn()) return false;
    }
    return node.isRunning() && node.isTouchEnabled();
}

}  // namespace

void TouchRouter::handle(TouchPhase phase, Point world, Node* root) {
    const CallbackScope scope;
    m_touch.previous = std::exchange(m_touch.location, world);
    if (m_holder && (phase == TouchPhase::Began || !canBeTouched(*m_holder))) finish(true);

    if (phase == TouchPhase::Began) {
        begin(world, root);
    } else if (m_holder && phase == TouchPhase::Moved) {
        move();
    } else if (m_holder) {
        finish(phase == TouchPhase::Cancelled);
    }
}

void TouchRouter::begin(Point world, Node* root) {
    m_touch = {world, world, world};
    if (!root) return;
    // Gathered first, since a node that turns the touch down may still change the tree.
    Node::Children candidates;
    forEachDrawn(*root, [&](Node& node) {
        if (node.isTouchEnabled() && !isClippedAwayAt(node, world)) candidates.emplace_back(&node);
    });
    for (auto node = candidates.rbegin(); node != candidates.rend() && !m_holder; ++node) {
        if (canBeTouched(**node) && (*node)->touchBegan(m_touch)) m_holder = *node;
    }
}

void TouchRouter::move() {
    for (Node* above = m_holder->getParent(); above; above = above->getParent()) {
        if (above->isTouchEnabled() && above->takesOverTouch(m_touch)) {
            finish(true);
            m_holder = above;
            break;
        }
    }
    if (m_holder->isRunning()) m_holder->touchMoved(m_touch);
}

// A node that has left the scene is told nothing: whoever listened to it may be gone.
void TouchRouter::finish(bool cancelled) {
    const RefPtr<Node> holder = std::exchange(m_holder, nullptr);
    if (!holder->isRunning()) return;
    cancelled ? holder->touchCancelled(m_touch) : holder->touchEnded(m_touch);
}

}  // namespace engine
