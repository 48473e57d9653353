#pragma once

#include <functional>
#include <mutex>

namespace engine {

/// Held for the whole of every frame. An entry that another thread calls takes it first, and so never
/// runs beside a frame or beside another entry. A thread may take it again while it holds it.
class EngineLock {
public:
    EngineLock();

private:
    std::lock_guard<std::recursive_mutex> m_guard;
};

/// Runs the task on the engine thread in the next frame. Any thread may call it, with no lock.
void runOnEngineThread(std::function<void()> task);

/// Runs the tasks handed over so far, in order. The director calls it once a frame.
void runPostedTasks();

/// Forgets the tasks that have not run.
void dropPostedTasks();

}  // namespace engine
