/*
 * Advances actions and timers once per update and calls their targets. Ending a task only marks
 * it, and the marked ones are swept out after all have had their turn, so callbacks can schedule
 * and stop tasks while the lists are being walked. Tasks are allocated one by one, which keeps the
 * running one in place when a list grows.
 */
#include "engine/scene/Scheduler.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class Tasks>
void endTasksOf(Tasks& tasks, const Node* target) {
    for (const auto& task : tasks) {
        if (task->target == target) task->ended = true;
    }
}

// The ended tasks leave the list before they are destroyed, since what they hold may call back.
template <class Tasks>
void sweep(Tasks& tasks) {
    Tasks ended;
    for (auto& task : tasks) {
        if (task->ended) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

}  // namespace

Scheduler& Scheduler::getInstance() {
    static auto* instance = new Scheduler;  // outlives every node, also those that singletons hold
    return *instance;
}

bool Scheduler::Task::isActive() const {
    // The ended flag is tested before the target is touched, because a node's destructor ends its
    // tasks and they may still be listed afterwards.
    return !ended && !paused && (runs == Runs::Always || target->isRunning());
}

void Scheduler::unscheduleAll(const Node* target) {
    endTasksOf(m_timers, target);
}

void Scheduler::runAction(Node* target, ActionPtr action) {
    // Starts the action at once, even if the target is not running yet; its steps wait until it
    // is.
    action->start(*target);
    m_actions.push_back(
        std::make_unique<RunningAction>(RunningAction{{target, Runs::WhileShown}, std::move(action)}));
}

void Scheduler::stopAllActions(const Node* target) {
    endTasksOf(m_actions, target);
}

void Scheduler::update(double seconds) {
    // Counted up front, so tasks added by a callback wait for the next update, including timers
    // that an action adds.
    const std::size_t actions = m_actions.size(), timers = m_timers.size();
    for (std::size_t i = 0; i < actions; ++i) advance(*m_actions[i], seconds);
    for (const bool everyFrame : {false, true}) {
        for (std::size_t i = 0; i < timers; ++i) {
            if (m_timers[i]->isForEveryFrame() == everyFrame) advance(*m_timers[i], seconds);
        }
    }
    sweep(m_actions);
    sweep(m_timers);
}

void Scheduler::clear() {
    // The members are emptied before the tasks are destroyed, so a node destructor that calls back
    // finds empty lists.
    const auto actions = std::exchange(m_actions, {});
    const auto timers = std::exchange(m_timers, {});
}

void Scheduler::addTimer(Timer timer) {
    // Scheduling the same key again replaces the timer and starts its time from the new one's
    // values.
    if (Timer* earlier = findTimer(timer.target, timer.key)) earlier->ended = true;
    m_timers.push_back(std::make_unique<Timer>(std::move(timer)));
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const Key& key) const {
    for (const auto& timer : m_timers) {
        if (!timer->ended && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::setPaused(const Node* target, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->target == target) timer->paused = paused;
    }
}

void Scheduler::advance(Timer& timer, double seconds) {
    // Time spent paused or out of the running scene is not added up.
    if (!timer.isActive()) return;
    timer.sinceDue += seconds;
    timer.sinceRun += seconds;
    if (!hasReached(timer.sinceDue, timer.interval)) return;

    // A late frame does not shift the beat, and beats missed in a long one are not made up for.
    if (timer.interval > 0) timer.sinceDue = std::fmod(timer.sinceDue - timer.interval, timer.interval);
    // Ended before the call, so findTimer no longer finds a one-shot timer and its callback can
    // schedule it anew.
    timer.ended = !timer.repeats;
    const CallbackScope scope;
    const RefPtr<Node> keep(timer.target);
    timer.callback(static_cast<float>(std::exchange(timer.sinceRun, 0)));
}

void Scheduler::advance(RunningAction& running, double seconds) {
    if (!running.isActive()) return;
    const CallbackScope scope;
    const RefPtr<Node> keep(running.target);
    // Only ever sets the flag: assigning the result directly would undo a stop made during the
    // step.
    if (running.action->step({*running.target, running.ended}, seconds)) running.ended = true;
}

}  // namespace engine
