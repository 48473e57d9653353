#pragma once

#include "engine/scene/Node.h"

class BaseScene;

/// A plain sheet as large as the window.
class BaseLayer : public engine::Node {
public:
    bool init() override;
};

/// Tells a scene which of some registered nodes a touch is on. No screen uses one: they use widgets.
class TouchLayer : public BaseLayer {
public:
    bool init() override;

    void setTouchScene(BaseScene* scene) { m_touchScene = scene; }
    /// The node is not owned, and is tried before those added earlier.
    void addTouchEvent(engine::Node* node);
    void remTouchEvent(engine::Node* node) { std::erase(m_nodes, node); }
    void clearAllTouchEvents() { m_nodes.clear(); }

    /// With any node registered, the layer also takes the touches that miss them all.
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    engine::Node* nodeAt(engine::Point location) const;

    BaseScene* m_touchScene = nullptr;
    std::vector<engine::Node*> m_nodes;
};
