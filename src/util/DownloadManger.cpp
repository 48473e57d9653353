/*
 * Runs picture downloads from a waiting list, a few at a time, and tells a task's handler when its
 * file is in the cache. Adding, cancelling and finishing a task all lead to requestNextTask, which
 * fills the free places. A Running entry holds its HTTP call, so erasing the entry also drops the
 * request.
 */
#include "util/DownloadManger.h"

#include <algorithm>

#include "util/Utils.h"

namespace {

constexpr std::size_t kMaxRunning = 4;

DownloadManger* sharedQueue = nullptr;

}  // namespace

DownloadRespHandler::~DownloadRespHandler() {
    // The plain pointer is tested, since sharedDownloadManger would create a queue just to cancel
    // in it.
    if (sharedQueue) sharedQueue->cancelTask(this);
}

DownloadManger* DownloadManger::sharedDownloadManger() {
    if (!sharedQueue) sharedQueue = new DownloadManger;
    return sharedQueue;
}

void DownloadManger::destroyDownloadManger() {
    // The pointer is cleared before the deletion, so a handler destroyed meanwhile does not reach
    // a queue that is going.
    delete std::exchange(sharedQueue, nullptr);
}

void DownloadManger::addTask(DownloadRequestInfo* task) {
    const auto isRunningIt = [task](const Running& running) { return running.task == task; };
    // Tasks are compared as objects: two of them with the same URL both go in.
    if (!task || std::find(m_pending.begin(), m_pending.end(), task) != m_pending.end() ||
        std::any_of(m_running.begin(), m_running.end(), isRunningIt)) {
        return;
    }
    m_pending.emplace_back(task);
    requestNextTask();
}

void DownloadManger::cancelTask(DownloadRespHandler* handler) {
    if (handler)
        cancelTasksIf([handler](const DownloadRequestInfo* each) { return each->handler == handler; });
}

void DownloadManger::cancelTask(DownloadRequestInfo* task) {
    cancelTasksIf([task](const DownloadRequestInfo* each) { return each == task; });
}

void DownloadManger::cancelTasksIf(const std::function<bool(const DownloadRequestInfo*)>& matches) {
    std::erase_if(m_pending, matches);
    std::erase_if(m_running, [&](const Running& running) { return matches(running.task); });
    requestNextTask();
}

void DownloadManger::requestNextTask() {
    while (!m_pending.empty() && m_running.size() < kMaxRunning) {
        const Task task = m_pending.front();
        m_pending.pop_front();
        const auto done = [this, task](DownloadOutcome outcome) { onHttpRequestCompleted(task, outcome); };
        // The callback runs in a later frame, when the entry is already in m_running and can be
        // erased.
        m_running.push_back({task, downloadPicture(task->url, done)});
    }
}

// The task is a copy, which outlives its place in the queue.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DownloadManger::onHttpRequestCompleted(Task task, DownloadOutcome outcome) {
    // The handler comes last, since it may destroy this queue.
    cancelTask(task);
    if (outcome != DownloadOutcome::Saved || !task->handler) return;
    const std::string path = Utils::getCachePath(task->url);
    if (Utils::isFileExist(path, true)) task->handler->onDownloadFinish(task->tag, path.c_str());
}
