#include "server/Link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace practice {
namespace {

// Taken in one step at most, so that one busy client does not keep the others waiting.
constexpr std::size_t kReadPerStep = 64 * 1024;

}  // namespace

Link::Link(int socket, Id id, Millis now) : m_socket(socket), m_id(id), m_lastHeard(now) {}

Link::~Link() {
    ::close(m_socket);
}

void Link::receive(Millis now) {
    char buffer[4096];
    std::size_t taken = 0;
    while (!m_done && taken < kReadPerStep) {
        const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            m_received.append({buffer, static_cast<std::size_t>(count)});
            taken += count;
            m_lastHeard = now;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            // The client has gone, or the socket failed; would-block only means that nothing more is here.
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) m_done = true;
            break;
        }
    }
    if (m_received.isBroken()) m_done = true;
}

std::optional<std::string> Link::takePayload() {
    if (m_done) return std::nullopt;
    std::optional<std::string> frame = m_received.takeFrame();
    if (!frame) {
        if (m_received.isBroken()) m_done = true;
        return std::nullopt;
    }
    return frame->substr(kFrameHeaderSize);
}

void Link::send(std::string_view payload) {
    if (m_done || m_closing) return;
    const std::optional<std::string> frame = makeFrame(payload);
    if (!frame) return;
    if (m_unsent.size() + frame->size() > kMostUnsent) return drop();
    m_unsent += *frame;
    flush();
}

void Link::flush() {
    while (!m_done && !m_unsent.empty()) {
        const ssize_t count = ::send(m_socket, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
        if (count > 0) {
            m_unsent.erase(0, count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) m_done = true;
            return;
        }
    }
}

Listener::Listener(uint16_t port) {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0) throw std::runtime_error(std::string("no socket: ") + std::strerror(errno));
    // A server that restarts may take its port again at once.
    const int yes = 1;
    ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_socket, SOMAXCONN) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(m_socket);
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + reason);
    }
    m_port = ntohs(address.sin_port);
}

Listener::~Listener() {
    ::close(m_socket);
}

int Listener::accept() {
    const int socket = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Answers go out at once: one written just after another would otherwise wait for the client's ack,
    // which a client may hold back until it next has something to send.
    const int yes = 1;
    if (socket >= 0) ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return socket;
}

}  // namespace practice
