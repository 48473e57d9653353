#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// One pending action on the engine's clock. It is a node only so that the scheduler can call it.
/// The action may set the timer again, or destroy the timer's holder.
class TurnTimer : public engine::Node {
public:
    /// Replaces whatever is pending. The seconds count from the next frame.
    void start(float seconds, std::function<void()> action);
    void cancel();
    void hold();
    void letGo();

private:
    void AiTimer(float);
    void fire(float);

    float m_seconds = 0;
    std::function<void()> m_action;
};
