/*
 * Makes the actions that change a node over time. Nearly everything is a Tween, which captures the
 * node's state in start and then calls a setter with a share of the way. Sequence, Together and
 * Forever combine other actions by starting and stepping them. An action that ends returns its
 * unused seconds, which the combining actions pass on so that long frames lose no time. An action
 * has to be started before it is stepped.
 */
#include "engine/scene/Actions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Sets the node for a share of the way.
using Setter = std::function<void(Node&, float share)>;

// Looks at the node when it starts, and from then on sets it at every step.
class Tween final : public Action {
public:
    // A negative duration counts as zero.
    Tween(float seconds, Ease ease, std::function<Setter(const Node&)> begin)
        : m_duration(std::max(seconds, 0.0f)), m_ease(ease), m_begin(std::move(begin)) {}

    // The begin function runs at each start, so a tween inside a sequence or a loop sets out from
    // where the node is at that moment.
    void start(Node& node) override {
        m_elapsed = 0;
        m_set = m_begin(node);
    }

    // With a duration of 1 and 0.9 elapsed, a step of 0.3 reaches 1.2: the setter gets the share 1
    // and 0.2 seconds are returned as spare.
    std::optional<double> step(const Run& run, double seconds) override {
        m_elapsed += seconds;
        const bool ended = hasReached(m_elapsed, m_duration);
        // The last call gets exactly 1 and not the quotient, so the node lands on the target
        // whatever the ease or the rounding.
        m_set(run.node, ended ? 1 : eased(m_ease, static_cast<float>(m_elapsed / m_duration)));
        return ended ? std::optional(std::max(0.0, m_elapsed - m_duration)) : std::nullopt;
    }

private:
    double m_duration;
    double m_elapsed = 0;
    Ease m_ease;
    std::function<Setter(const Node&)> m_begin;
    Setter m_set;
};

// Runs its actions one after another, and starts one only when its predecessor has ended, since
// the start reads the node's state. An empty sequence ends at once and returns the full time.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : m_actions(std::move(actions)) {}

    void start(Node& node) override {
        m_current = 0;
        if (!m_actions.empty()) m_actions.front()->start(node);
    }

    std::optional<double> step(const Run& run, double seconds) override {
        while (m_current < m_actions.size()) {
            const auto spare = m_actions[m_current]->step(run, seconds);
            // A step may have removed the node or stopped its actions. The next action must then
            // not start, so this comes before the index moves on.
            if (!spare || run.stopped) return std::nullopt;
            seconds = *spare;
            if (++m_current < m_actions.size()) m_actions[m_current]->start(run.node);
        }
        return seconds;
    }

private:
    std::vector<ActionPtr> m_actions;
    std::size_t m_current = 0;
};

// Gives both parts the same seconds and ends when both have ended. If a step of 0.5 leaves one
// part 0.3 and the other 0.1, the pair has 0.1 to spare, because it took as long as its slower
// part.
class Together final : public Action {
public:
    Together(ActionPtr one, ActionPtr other) : m_parts{{std::move(one)}, {std::move(other)}} {}

    void start(Node& node) override {
        for (Part& part : m_parts) {
            part.ended = false;
            part.action->start(node);
        }
    }

    std::optional<double> step(const Run& run, double seconds) override {
        double leastSpare = seconds;
        for (Part& part : m_parts) {
            // An ended part is not stepped again until start clears its mark. It no longer lowers
            // the spare time either.
            if (part.ended || run.stopped) continue;
            const auto spare = part.action->step(run, seconds);
            part.ended = spare.has_value();
            leastSpare = std::min(leastSpare, spare.value_or(0));
        }
        return m_parts[0].ended && m_parts[1].ended ? std::optional(leastSpare) : std::nullopt;
    }

private:
    struct Part {
        ActionPtr action;
        bool ended = false;
    };
    Part m_parts[2];
};

// Repeats its action and never reports an end. With an action of 1 second, a step of 2.5 runs it
// twice and puts the remaining 0.5 into the third round.
class Forever final : public Action {
public:
    explicit Forever(ActionPtr action) : m_action(std::move(action)) {}

    void start(Node& node) override { m_action->start(node); }

    std::optional<double> step(const Run& run, double seconds) override {
        while (const auto spare = m_action->step(run, seconds)) {
            // Restarted before the loop can break, so that the action is ready for the next frame.
            m_action->start(run.node);
            if (run.stopped || *spare >= seconds) break;  // an action that takes no time runs once a frame
            seconds = *spare;
        }
        return std::nullopt;
    }

private:
    ActionPtr m_action;
};

ActionPtr tween(float seconds, Ease ease, std::function<Setter(const Node&)> begin) {
    return std::make_unique<Tween>(seconds, ease, std::move(begin));
}

// For setters that need nothing from the node at the start; the same setter serves every round.
ActionPtr tween(float seconds, Setter set) {
    return tween(seconds, Ease::Linear, [set = std::move(set)](const Node&) { return set; });
}

// The change waits for the first step; start alone does not make it.
ActionPtr instantly(std::function<void(Node&)> change) {
    return tween(0, [change = std::move(change)](Node& node, float) { change(node); });
}

Setter moving(Point from, Point to) {
    return [=](Node& node, float share) { node.setPosition(interpolate(from, to, share)); };
}

// Takes an amount to turn by, not a target, so the sign decides the direction.
Setter turning(float from, float by) {
    return [=](Node& node, float share) { node.setRotation(from + by * share); };
}

ActionPtr fadeTo(float seconds, float opacity) {
    return tween(seconds, Ease::Linear, [=](const Node& start) -> Setter {
        return [opacity, from = static_cast<float>(start.getOpacity())](Node& node, float share) {
            // Rounded and not cut off, so 127.6 becomes 128.
            node.setOpacity(static_cast<uint8_t>(std::lround(interpolate(from, opacity, share))));
        };
    });
}

// A Hermite curve for each leg, whose slope at a point follows that point's neighbours.
Point pointOnSpline(const std::vector<Point>& points, float tension, float share) {
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, so the first and last point have a neighbour on both sides,
    // and leg + 1 stays in range when the share is 1.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const auto slopeAt = [&](int index) { return (at(index + 1) - at(index - 1)) * ((1 - tension) / 2); };
    // Three points make two legs, so a share of 0.75 gives 1.5: leg 1, halfway along it. Legs take
    // equal time whatever their length.
    const float along = share * static_cast<float>(last);
    const int leg = static_cast<int>(along);
    const float t = along - static_cast<float>(leg);
    // The first term blends the two ends of the leg. The slope terms are zero at t = 0 and t = 1,
    // so the curve passes through the points themselves.
    return interpolate(at(leg), at(leg + 1), t * t * (3 - 2 * t)) + slopeAt(leg) * (t * (1 - t) * (1 - t)) -
           slopeAt(leg + 1) * (t * t * (1 - t));
}

}  // namespace

ActionPtr moveTo(float seconds, Point position, Ease ease) {
    return tween(seconds, ease, [=](const Node& node) { return moving(node.getPosition(), position); });
}

ActionPtr moveBy(float seconds, Point offset, Ease ease) {
    return tween(seconds, ease,
                 [=](const Node& node) { return moving(node.getPosition(), node.getPosition() + offset); });
}

ActionPtr splineTo(float seconds, std::vector<Point> points, float tension) {
    // With no points the clamp above would have its upper bound below its lower one. The time
    // still passes, so a sequence keeps its rhythm. Otherwise the path begins at the first point,
    // wherever the node was.
    if (points.empty()) return delay(seconds);
    return tween(seconds, [points = std::move(points), tension](Node& node, float share) {
        node.setPosition(pointOnSpline(points, tension, share));
    });
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return tween(seconds, ease, [=](const Node& start) -> Setter {
        return [scale, x = start.getScaleX(), y = start.getScaleY()](Node& node, float share) {
            node.setScale(interpolate(x, scale, share), interpolate(y, scale, share));
        };
    });
}

// remainder brings the difference into -180 to 180. From 350 to 10 it turns -340 into 20, so the
// node ends at 370, which looks the same as 10.
ActionPtr rotateTo(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, [=](const Node& node) {
        return turning(node.getRotation(), std::remainder(degrees - node.getRotation(), 360.0f));
    });
}

ActionPtr rotateBy(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, [=](const Node& node) { return turning(node.getRotation(), degrees); });
}

// Starts from the node's present opacity, not from zero.
ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

ActionPtr place(Point position) {
    return moveTo(0, position);
}

ActionPtr show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

ActionPtr call(std::function<void()> function) {
    return instantly([function = std::move(function)](Node&) { function(); });
}

ActionPtr removeSelf() {
    return instantly([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequenceOf(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr together(ActionPtr one, ActionPtr other) {
    return std::make_unique<Together>(std::move(one), std::move(other));
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Forever>(std::move(action));
}

}  // namespace engine::act
