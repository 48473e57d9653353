#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Easing.h"

namespace engine {

class Node;

/// A change to a node over time. The functions of `act` make them, and `Node::runAction` runs them.
class Action {
public:
    struct Run {
        Node& node;
        const bool& stopped;  ///< turns true when a step stops the node's actions or removes the node
    };

    virtual ~Action() = default;
    /// Starts from the beginning, with the node as it is now.
    virtual void start(Node& node) = 0;
    /// Moves on by that many seconds. Once the action has ended, gives the seconds that it did not need.
    virtual std::optional<double> step(const Run& run, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

namespace act {

ActionPtr moveTo(float seconds, Point position, Ease ease = Ease::Linear);
ActionPtr moveBy(float seconds, Point offset, Ease ease = Ease::Linear);
/// Moves along a cardinal spline through the points. A tension of 0 is round, and 1 is straight legs.
ActionPtr splineTo(float seconds, std::vector<Point> points, float tension);
ActionPtr scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
/// Degrees are clockwise. `rotateTo` takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
ActionPtr rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr delay(float seconds);

ActionPtr place(Point position);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> function);
/// Removing a node ends its actions, so nothing in a sequence runs after this.
ActionPtr removeSelf();

ActionPtr sequenceOf(std::vector<ActionPtr> actions);
ActionPtr together(ActionPtr one, ActionPtr other);
ActionPtr forever(ActionPtr action);

template <class... Actions>
ActionPtr sequence(Actions... actions) {
    std::vector<ActionPtr> all;
    (all.push_back(std::move(actions)), ...);
    return sequenceOf(std::move(all));
}

}  // namespace act
}  // namespace engine
