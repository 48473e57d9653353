/*
 * Wraps a non-blocking TCP socket with a receive buffer and the unsent rest of one frame. The
 * status leads from created through connecting to connected, and reading and sending are refused
 * outside the connected state. `RecvData` fills the buffer and `GetOneCode` empties it;
 * `SendOneCode` sends what the system takes, and `sendTail` continues later. Each close raises the
 * generation, by which callers notice that the socket they knew is gone.
 */
#include "net/tcp/CTCPSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

constexpr std::size_t kReadSize = 16'384;

// Repeats a call that a signal interrupted before it moved any data.
template <class Call>
ssize_t despiteSignals(Call call) {
    ssize_t result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

// SO_LINGER stays off. With it, `close` would hold up the game until the peer had taken everything; without
// it the system sends the rest in the background.
NetResult CTCPSocket::CreateClient() {
    // Also discards the old socket's buffers, so a reconnect never mixes its bytes with new ones.
    // The statistics carry on.
    Close();
    m_descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0) return NET_REFUSED;
    // Requests go out at once, also one sent just after another that the server has not answered yet.
    const int yes = 1;
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    m_status = CONN_STATUS_CREATED;
    return NET_OK;
}

NetResult CTCPSocket::NBConnectTo(Ipv4Address address, uint16_t port) {
    if (m_status != CONN_STATUS_CREATED) return NET_CONNECT_WRONG_STATE;
    // The socket stays in the created state here, while a failed `connect` below leaves it shut.
    if (address == 0) return NET_CONNECT_NO_ADDRESS;

    const sockaddr_in server = endpoint(address, port);
    if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
        m_status = CONN_STATUS_CONNECTED;
        return NET_OK;
    }
    if (errno == EINPROGRESS || errno == EINTR) {  // an interrupted connect goes on by itself
        m_status = CONN_STATUS_CONNECTING;
        return NET_IN_PROGRESS;
    }
    Shutup();
    return NET_CONNECT_ERROR;
}

bool CTCPSocket::finishConnect() {
    int error = 0;
    socklen_t size = sizeof error;
    // To be asked only after the poll reported the socket: before that the error is still 0 and
    // would pass for success. Reading it also clears it.
    if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return false;
    m_status = CONN_STATUS_CONNECTED;
    return true;
}

void CTCPSocket::Close() {
    // The descriptor is reset along with the close, so closing twice cannot hit a number that the
    // system has given out again.
    if (m_descriptor >= 0) ::close(std::exchange(m_descriptor, -1));
    m_status = CONN_STATUS_CLOSED;
    ++m_generation;
    m_received.clear();
    m_tail.clear();
}

void CTCPSocket::Shutup() {
    Close();
    m_status = CONN_STATUS_SHUT;
}

NetResult CTCPSocket::RecvData() {
    // A failed send counts as a receive error, so that the manager shuts the link on this path
    // too.
    if (m_status == CONN_STATUS_SEND_ERROR) return NET_RECEIVE_ERROR;
    if (m_status != CONN_STATUS_CONNECTED) return NET_REFUSED;

    char chunk[kReadSize];
    // Reads until the system has no more or the buffer is full. With no room left the loop ends,
    // and the rest stays with the system until frames have been taken out.
    while (const std::size_t room = std::min(sizeof chunk, kReceiveBufferSize - m_received.size())) {
        const ssize_t count = despiteSignals([&] { return ::recv(m_descriptor, chunk, room, 0); });
        if (count < 0 && errno != EAGAIN) return NET_RECEIVE_ERROR;
        if (count <= 0) break;
        m_statistics.OnRecv(count);
        m_received.append(std::string_view(chunk, count));
    }
    return NET_OK;
}

std::optional<std::string> CTCPSocket::GetOneCode() {
    // Raw bytes have no frame limits, so everything that has arrived goes out as one piece.
    if (m_raw && m_received.size() > 0) return m_received.takeAll();
    return m_received.takeFrame();
}

NetResult CTCPSocket::SendOneCode(std::string_view frame) {
    if (frame.empty()) return NET_REFUSED;
    // The earlier frame has to leave completely first, or the two would mix in the stream. If it
    // is still blocked, the new frame is not taken.
    if (const NetResult earlier = sendTail(); earlier != NET_OK) return earlier;
    m_tail = frame;
    const NetResult result = sendTail();
    // Blocked now means that the rest is kept in `m_tail`, so to the caller the frame counts as
    // sent.
    return result == NET_BLOCKED ? NET_OK : result;
}

NetResult CTCPSocket::sendTail() {
    if (m_status != CONN_STATUS_CONNECTED || m_descriptor < 0) return NET_REFUSED;
    while (!m_tail.empty()) {
        const ssize_t count =
            despiteSignals([&] { return ::send(m_descriptor, m_tail.data(), m_tail.size(), MSG_NOSIGNAL); });
        if (count < 0 && errno == EAGAIN) return NET_BLOCKED;
        if (count < 0) {
            m_status = CONN_STATUS_SEND_ERROR;
            return NET_SEND_ERROR;
        }
        m_statistics.OnSend(count);
        // Of a tail of 10,000 bytes of which 6,000 were taken, 4,000 remain and are tried at once,
        // until the system blocks.
        m_tail.erase(0, count);
    }
    return NET_OK;
}

NetResult CTCPSocket::SetStatus(int status) {
    // Relies on closed and shut being the lowest and highest values. Only the recorded status
    // changes; the descriptor is left alone.
    if (status < CONN_STATUS_CLOSED || status > CONN_STATUS_SHUT) return NET_REFUSED;
    m_status = static_cast<ConnStatus>(status);
    return NET_OK;
}

// A healthy connection is always writable, so watching for that too means that a tick does not wait on it.
pollfd CTCPSocket::watch() const {
    if (m_status == CONN_STATUS_CONNECTING) return {.fd = m_descriptor, .events = POLLOUT};
    if (m_status == CONN_STATUS_CONNECTED) return {.fd = m_descriptor, .events = POLLIN | POLLOUT};
    // `ppoll` skips negative descriptors and reports no events for them.
    return {.fd = -1};
}

sockaddr_in CTCPSocket::endpoint(Ipv4Address address, uint16_t port) {
    // The port is converted to network byte order but the address is not, so an `Ipv4Address` has
    // to be in that order already.
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
}

// Not `select`, whose sets cannot hold a descriptor of 1024 or more.
bool waitForSockets(std::span<pollfd> watched, std::chrono::microseconds timeout) {
    // With nothing to watch it returns at once instead of sleeping out the timeout.
    if (std::none_of(watched.begin(), watched.end(), [](const pollfd& socket) { return socket.fd >= 0; }))
        return false;
    // Split because `tv_nsec` must stay below one second: 200 microseconds give 0 s and 200,000
    // ns, 1,500,000 give 1 s and 500,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(timeout);
    const timespec limit{.tv_sec = static_cast<time_t>(seconds.count()),
                         .tv_nsec = static_cast<long>(std::chrono::nanoseconds(timeout - seconds).count())};
    return ::ppoll(watched.data(), watched.size(), &limit, nullptr) > 0;
}
