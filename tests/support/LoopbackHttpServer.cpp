/*
 * Serves prepared replies over real HTTP on the loopback interface and records what was asked.
 * Handlers run on the server's threads while the test calls reply, release and requests from its
 * own, so State keeps the replies, the records and the release flag under one mutex. A held reply
 * blocks its handler until release is called.
 */
#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kThreads = 16;  // each open connection takes one

LoopbackHttpServer::Request recordOf(const httplib::Request& request) {
    // The target is recorded with its query, whereas answer looks replies up by the path alone.
    LoopbackHttpServer::Request record{request.method, request.target, request.body};
    for (const auto& [name, value] : request.headers) {
        std::string lowerCase;
        // Header names are case-insensitive, so tests look them up in lower case. Going through
        // unsigned char matters, as tolower is undefined for negative values. Of a repeated
        // header, the last value stays.
        for (const unsigned char letter : name) lowerCase += static_cast<char>(std::tolower(letter));
        record.headers[lowerCase] = value;
    }
    return record;
}

void fill(httplib::Response& response, const LoopbackHttpServer::Reply& reply) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (!reply.cutShort) return response.set_content(reply.body, kContentType);

    // Announces the full length but sends half and then gives up: of 8 bytes, 4 arrive. The body
    // is copied into the lambda because the provider runs after the handler's own reply is gone.
    response.set_content_provider(reply.body.size(), kContentType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

struct LoopbackHttpServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see that a held request has arrived.
        requests.push_back(recordOf(request));
        // A copy, so a later call to reply does not change an answer already waiting.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // Waiting gives up the mutex, which lets other requests and the test go on. Once released
        // is set it stays set, and later held replies go out at once.
        releasing.wait(lock, [&] { return released || !reply.held; });
        fill(response, reply);
    }

    httplib::Server server;
    int port = 0;
    std::jthread listener;

    std::mutex mutex;
    std::condition_variable releasing;
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackHttpServer::LoopbackHttpServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    // The handler keeps a bare pointer to the State, which holds because the destructor joins the
    // listener before the State goes.
    const httplib::Server::Handler answer = std::bind_front(&State::answer, m_state.get());
    server.Get(".*", answer).Post(".*", answer);
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_keep_alive_max_count(1);          // an idle connection would delay the stop by seconds
    server.set_socket_options([](socket_t) {});  // no SO_REUSEPORT: tests side by side must not share a port

    m_state->port = server.bind_to_any_port(kHost);
    if (m_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    m_state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // a stop before this would be lost
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Has to come first: a handler still waiting on a held reply would keep the server from
    // finishing, and the join would hang.
    release();
    m_state->server.stop();
    m_state->listener.join();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(m_state->port) + path;
}

void LoopbackHttpServer::reply(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_state->mutex);
    m_state->replies[path] = std::move(reply);
}

void LoopbackHttpServer::release() {
    const std::lock_guard lock(m_state->mutex);
    m_state->released = true;
    m_state->releasing.notify_all();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}
