#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// Follows the one finger: finds the node that takes a touch, and gives it the rest.
class TouchRouter {
public:
    /// `root` is the tree in which a new touch is offered; it may be null.
    void handle(TouchPhase phase, Point world, Node* root);

private:
    void begin(Point world, Node* root);
    void move();
    void finish(bool cancelled);

    Touch m_touch;
    RefPtr<Node> m_holder;
};

}  // namespace engine
