#pragma once

#include "engine/scene/Node.h"

/// A dial that counts down the last seconds of a turn. It lies above and to the right of its position.
class TimeNumCountDown : public engine::Node {
public:
    static TimeNumCountDown* create() { return engine::create<TimeNumCountDown>(); }

    /// Starts afresh from that many seconds, nine at most. The dial stays at 0 until it is stopped.
    void startCountDown(int seconds);
    void stopCountDown() { removeAllChildren(); }
    bool isCountDowning() const { return !getChildren().empty(); }
};
