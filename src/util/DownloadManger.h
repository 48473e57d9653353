#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "util/PictureDownload.h"

/// Hears that a picture from the download queue is in the cache. Destroying it cancels its tasks.
class DownloadRespHandler {
public:
    virtual ~DownloadRespHandler();

    /// It may add and cancel tasks, and destroy the queue or itself.
    virtual void onDownloadFinish(unsigned int tag, const char* path) = 0;
};

/// One task of the download queue: `addTask(makeRef<DownloadRequestInfo>(uin, url, this))`.
struct DownloadRequestInfo : engine::Ref {
    DownloadRequestInfo(unsigned int tag, std::string url, DownloadRespHandler* handler)
        : tag(tag), url(std::move(url)), handler(handler) {}

    const unsigned int tag;  ///< the caller's own key, such as a user id
    const std::string url;
    DownloadRespHandler* const handler;  ///< may be null
};

/// The queue for lists of pictures. It downloads four at a time into the cache, in the order of adding.
class DownloadManger : public engine::Ref {
public:
    static DownloadManger* sharedDownloadManger();
    /// Drops every task, and no one else's requests. The next use starts a new queue.
    static void destroyDownloadManger();

    /// A task that is in the queue already is not added again.
    void addTask(DownloadRequestInfo* task);
    void cancelTask(DownloadRespHandler* handler);
    void cancelTask(DownloadRequestInfo* task);

private:
    using Task = engine::RefPtr<DownloadRequestInfo>;
    struct Running {
        Task task;
        engine::HttpCall call;
    };

    DownloadManger() = default;

    void cancelTasksIf(const std::function<bool(const DownloadRequestInfo*)>& matches);
    void requestNextTask();
    void onHttpRequestCompleted(Task task, DownloadOutcome outcome);

    std::deque<Task> m_pending;
    std::vector<Running> m_running;
};
