#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Actions.h"

namespace engine {

class Node;

/// An interval of this, or less, means every frame.
inline constexpr float kEveryFrame = 0;

/// Whether that much time is up. It forgives rounding, so that six frames make a tenth of a second.
inline bool hasReached(double elapsed, double seconds) {
    return elapsed + 1e-4 >= seconds;
}

/// Runs the timers and actions of nodes. A timer is a member function, which is given the seconds since it
/// last ran; scheduling one that is already scheduled starts it afresh. All end with their node.
class Scheduler {
public:
    template <class T>
    using Method = void (T::*)(float);

    enum class Runs {
        Always,     ///< for a controller that is never added to a scene
        WhileShown  ///< only while the node is in the running scene
    };

    static Scheduler& getInstance();

    template <class T>
    void schedule(std::type_identity_t<T>* target, Method<T> method, float interval,
                  Runs runs = Runs::Always) {
        addTimer({{target, runs}, keyOf(method), std::bind_front(method, target), interval, true});
    }
    template <class T>
    void scheduleOnce(std::type_identity_t<T>* target, Method<T> method, float delay,
                      Runs runs = Runs::Always) {
        addTimer({{target, runs}, keyOf(method), std::bind_front(method, target), delay, false});
    }
    template <class T>
    void unschedule(const Node* target, Method<T> method) {
        if (Timer* timer = findTimer(target, keyOf(method))) timer->ended = true;
    }
    void unscheduleAll(const Node* target);
    /// Holds the timers that the target has now, or lets them go on.
    void pauseTarget(const Node* target) { setPaused(target, true); }
    void resumeTarget(const Node* target) { setPaused(target, false); }

    void runAction(Node* target, ActionPtr action);
    void stopAllActions(const Node* target);

    /// One frame: actions, then timers that are due, then those of every frame. What a callback schedules
    /// waits for the next frame.
    void update(double seconds);
    /// Ends every timer and action.
    void clear();

private:
    using Key = std::array<std::byte, sizeof(Method<Scheduler>)>;

    struct Task {
        Node* target;
        Runs runs;
        bool paused = false;
        bool ended = false;  // an ended task is only marked: its own callback may still be running

        bool isActive() const;
    };
    struct Timer : Task {
        Key key;
        std::function<void(float)> callback;
        float interval;
        bool repeats;
        double sinceDue = 0;
        double sinceRun = 0;

        bool isForEveryFrame() const { return repeats && interval <= kEveryFrame; }
    };
    struct RunningAction : Task {
        ActionPtr action;
    };

    template <class T>
    static Key keyOf(Method<T> method) {
        Key key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    void addTimer(Timer timer);
    Timer* findTimer(const Node* target, const Key& key) const;
    void setPaused(const Node* target, bool paused);
    static void advance(Timer& timer, double seconds);
    static void advance(RunningAction& running, double seconds);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<RunningAction>> m_actions;
};

}  // namespace engine
