#include "engine/http/HttpClient.h"

#include <map>
#include <optional>

#include "engine/base/EngineThread.h"
#include "engine/http/HttpWorker.h"

namespace engine {
namespace {

// Only ids cross to the worker. A request is pending exactly while its callback is here, and a callback
// is taken out before it runs or is destroyed, since either may send or cancel other requests.
struct State {
    std::map<HttpWorker::Id, HttpClient::Callback> callbacks;
    HttpWorker::Id lastId = 0;
    std::optional<HttpWorker> worker;
};

// Never destroyed: singletons may still hold an HttpCall while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

void deliverOnEngineThread(HttpWorker::Id id, HttpResponse response) {
    runOnEngineThread([id, response = std::move(response)] {
        const auto callback = state().callbacks.extract(id);
        if (callback && callback.mapped()) callback.mapped()(response);
    });
}

}  // namespace

bool HttpCall::isPending() const {
    return state().callbacks.contains(m_id);
}

void HttpCall::cancel() {
    const auto callback = state().callbacks.extract(std::exchange(m_id, kNone));
    if (callback) state().worker->abandon(callback.key());
}

HttpCall HttpClient::send(HttpRequest request, Callback callback) {
    if (!state().worker) state().worker.emplace(deliverOnEngineThread);
    const HttpWorker::Id id = ++state().lastId;
    state().callbacks[id] = std::move(callback);
    state().worker->start(id, std::move(request));
    return HttpCall(id);
}

bool HttpClient::isIdle() {
    return state().callbacks.empty();
}

void HttpClient::shutdown() {
    state().worker.reset();
    const auto cancelled = std::exchange(state().callbacks, {});
}

}  // namespace engine
