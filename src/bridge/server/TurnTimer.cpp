/*
 * Runs one delayed action in two scheduler steps, a call with no delay and then the real wait, so
 * the rest of the frame that set it is not counted.
 */
#include "bridge/server/TurnTimer.h"

#include <utility>

using engine::Scheduler;

void TurnTimer::start(float seconds, std::function<void()> action) {
    cancel();
    m_seconds = seconds;
    m_action = std::move(action);
    Scheduler::getInstance().scheduleOnce(this, &TurnTimer::AiTimer, 0);
}

void TurnTimer::cancel() {
    Scheduler::getInstance().unscheduleAll(this);
}

void TurnTimer::hold() {
    Scheduler::getInstance().pauseTarget(this);
}

void TurnTimer::letGo() {
    Scheduler::getInstance().resumeTarget(this);
}

void TurnTimer::AiTimer(float) {
    Scheduler::getInstance().scheduleOnce(this, &TurnTimer::fire, m_seconds);
}

void TurnTimer::fire(float) {
    // The action is moved out before it runs, so that it can call start and store a successor
    // without destroying itself.
    std::exchange(m_action, nullptr)();
}
