/*
 * Holds the engine's lock and a queue through which threads hand tasks to the engine.
 */
#include "engine/base/EngineThread.h"

#include <vector>

#include "engine/base/Ref.h"

namespace engine {
namespace {

using Tasks = std::vector<std::function<void()>>;

// The queue has a mutex of its own, so that posting need not wait for the engine's lock.
struct Shared {
    std::recursive_mutex engineMutex;
    std::mutex tasksMutex;
    Tasks tasks;
};

// Never destroyed: other threads may outlive main().
Shared& shared() {
    static auto* instance = new Shared;
    return *instance;
}

Tasks takeTasks() {
    const std::lock_guard lock(shared().tasksMutex);
    return std::exchange(shared().tasks, {});
}

}  // namespace

EngineLock::EngineLock() : m_guard(shared().engineMutex) {}

void runOnEngineThread(std::function<void()> task) {
    const std::lock_guard lock(shared().tasksMutex);
    shared().tasks.push_back(std::move(task));
}

void runPostedTasks() {
    // The queue is emptied under its lock but run without it, so a task may post another, which
    // waits for the next call.
    for (const auto& task : takeTasks()) {
        const CallbackScope scope;
        task();
    }
}

void dropPostedTasks() {
    takeTasks();
}

}  // namespace engine
