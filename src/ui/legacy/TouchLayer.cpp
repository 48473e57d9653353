/*
 * Finds the registered node under a touch and passes it to the scene. Each event looks anew, so a
 * drag may begin on one node and end on another.
 */
#include "ui/legacy/TouchLayer.h"

#include "engine/scene/Director.h"
#include "ui/BaseScene.h"

using namespace engine;

bool BaseLayer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return Node::init();
}

bool TouchLayer::init() {
    setTouchEnabled(true);
    return BaseLayer::init();
}

void TouchLayer::addTouchEvent(Node* node) {
    // Taken out first, so a node is listed once, and adding it again moves it to the front of the
    // search.
    remTouchEvent(node);
    if (node) m_nodes.push_back(node);
}

bool TouchLayer::touchBegan(const Touch& touch) {
    Node* node = nodeAt(touch.location);
    return node ? m_touchScene->onTouchBegan(node) != 0 : !m_nodes.empty();
}

void TouchLayer::touchMoved(const Touch& touch) {
    if (Node* node = nodeAt(touch.location)) m_touchScene->onTouchMoved(node);
}

void TouchLayer::touchEnded(const Touch& touch) {
    if (Node* node = nodeAt(touch.location)) m_touchScene->onTouchEnded(node);
}

Node* TouchLayer::nodeAt(Point location) const {
    if (!m_touchScene) return nullptr;
    // Searched from the last added. The pointers are bare, so a node must be unregistered before
    // it is destroyed.
    const auto found = std::find_if(m_nodes.rbegin(), m_nodes.rend(), [=](const Node* node) {
        return node->getBoundingBox().contains(location);
    });
    return found == m_nodes.rend() ? nullptr : *found;
}
