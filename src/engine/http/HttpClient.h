#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/http/HttpMessages.h"

namespace engine {

/// An owner's hold on a request that was sent. Destroying or replacing it cancels the request.
class [[nodiscard]] HttpCall {
public:
    HttpCall() = default;
    HttpCall(HttpCall&& other) noexcept : m_id(std::exchange(other.m_id, kNone)) {}
    HttpCall& operator=(HttpCall other) noexcept {
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~HttpCall() { cancel(); }

    /// True while the callback is still to come.
    bool isPending() const;
    /// Ends the transfer. The callback will not run, even if the answer has already arrived.
    void cancel();
    /// Lets the request run to its end with no owner, so its callback must not depend on one.
    void detach() { m_id = kNone; }

private:
    friend class HttpClient;
    static constexpr std::uint64_t kNone = 0;

    explicit HttpCall(std::uint64_t id) : m_id(id) {}

    std::uint64_t m_id = kNone;
};

/// Sends requests side by side, on one worker thread that starts with the first of them.
/// Use it, and its HttpCalls, on the engine thread or under the EngineLock.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The callback runs once, on the engine thread, and never inside this call. It may send and cancel
    /// requests, and destroy its own HttpCall. The worker thread never holds it, nor what it captures.
    static HttpCall send(HttpRequest request, Callback callback = {});

    /// True when no request is waiting for its callback.
    static bool isIdle();

    /// Cancels every request and joins the worker. The next `send` starts another.
    static void shutdown();
};

}  // namespace engine
