/*
 * Plays the server end of a TCP connection within the test's own thread, so each wait is a polling
 * loop through `eventually` and each failure an exception from `expect`. Two sockets are bound to
 * the same port, and `m_listener` alone listens. `accept` takes a client from its queue, `receive`
 * drains that client into `m_received`, and `takeFrames` and `awaitFrame` cut whole frames from
 * the front of that buffer.
 */
#include "support/LoopbackPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "support/Eventually.h"

namespace {

// The length field is big-endian and counts its own two bytes.
constexpr std::size_t kLengthSize = 2;
// A send returns before the client reads, as long as it fits in here.
constexpr int kSendBufferSize = 1 << 20;

void expect(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("the loopback peer cannot " + what);
}

template <class Value>
void setOption(int socket, int level, int option, Value value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

void closeSocket(int& socket) {
    // Leaves -1 behind, so closing twice, as a destructor after `close` does, touches no
    // descriptor that was reused since.
    if (socket >= 0) ::close(std::exchange(socket, -1));
}

// A port of 0 becomes the one that the system chose.
int bindSocket(uint16_t& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Linux lets two sockets bind one port only if both set this and neither listens. The
    // reservation and the listener depend on it.
    setOption(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {LoopbackPeer::address()}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    expect(::bind(socket, name, size) == 0 && ::getsockname(socket, name, &size) == 0, "bind");
    port = ntohs(local.sin_port);
    return socket;
}

}  // namespace

LoopbackPeer::LoopbackPeer() {
    // Binds port 0 first, which fills `m_port`; `listen` then binds its own socket to that number.
    m_reservation = bindSocket(m_port);
    listen();
}

LoopbackPeer::~LoopbackPeer() {
    closeSocket(m_client);
    closeSocket(m_listener);
    closeSocket(m_reservation);
}

uint32_t LoopbackPeer::address() {
    return htonl(INADDR_LOOPBACK);
}

void LoopbackPeer::accept() {
    close();
    expect(eventually([&] { return hasWaitingClient(); }), "accept: no client connects");
    // Non-blocking, since `receive` and `send` count on EAGAIN to return to the single thread.
    m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    expect(m_client >= 0, "accept");
    setOption(m_client, IPPROTO_TCP, TCP_NODELAY, 1);
    setOption(m_client, SOL_SOCKET, SO_SNDBUF, kSendBufferSize);
    // Frames of the former client can still be taken after `close`, but not beyond this point.
    m_received.clear();
    m_clientHasLeft = false;
}

bool LoopbackPeer::hasWaitingClient() const {
    pollfd listener{.fd = m_listener, .events = POLLIN};
    return ::poll(&listener, 1, 0) > 0;
}

void LoopbackPeer::refuse() {
    closeSocket(m_listener);
}

void LoopbackPeer::listen() {
    // After `refuse` this is a new socket, so a limit set by `limitUnread` is gone and must be set
    // again.
    if (m_listener < 0) m_listener = bindSocket(m_port);
    expect(::listen(m_listener, SOMAXCONN) == 0, "listen");
}

void LoopbackPeer::limitUnread(int bytes) {
    // An accepted socket inherits the buffer size of its listener, so a client that is already
    // connected keeps its own.
    setOption(m_listener, SOL_SOCKET, SO_RCVBUF, bytes);
}

std::string LoopbackPeer::frame(std::string_view payload) {
    const std::size_t length = kLengthSize + payload.size();
    expect(length <= UINT16_MAX, "frame so long a payload");
    // A payload of 300 bytes has length 302, written as 1 and 46. The longest payload is 65533
    // bytes.
    return std::string{static_cast<char>(length / 256), static_cast<char>(length % 256)}.append(payload);
}

void LoopbackPeer::send(std::string_view bytes) {
    const auto sendMore = [&] {
        // Without MSG_NOSIGNAL, a client that has gone would end the test program with SIGPIPE.
        const ssize_t sent = ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        expect(sent >= 0 || errno == EAGAIN, "send: it has no client");
        // The system may take only part of the bytes; the next try sends the rest.
        if (sent > 0) bytes.remove_prefix(sent);
        return bytes.empty();
    };
    expect(eventually(sendMore), "send: the client does not read");
}

std::vector<std::string> LoopbackPeer::takeFrames() {
    receive();
    // `awaitFrame` returns at once here, because the loop calls it only when a whole frame is
    // buffered.
    std::vector<std::string> payloads;
    while (wholeFrameSize()) payloads.push_back(awaitFrame());
    return payloads;
}

std::string LoopbackPeer::awaitFrame() {
    const auto hasCome = [&] {
        if (!wholeFrameSize()) receive();
        return wholeFrameSize() || m_clientHasLeft;
    };
    // The wait also ends when the client leaves, so the frame is checked once more. One that came
    // whole before the client left is still given.
    expect(eventually(hasCome) && wholeFrameSize(), "receive: no frame comes");
    const std::size_t size = wholeFrameSize();
    std::string payload = m_received.substr(kLengthSize, size - kLengthSize);
    m_received.erase(0, size);
    return payload;
}

bool LoopbackPeer::clientHasLeft() {
    receive();
    return m_clientHasLeft;
}

void LoopbackPeer::close() {
    receive();  // unread bytes would turn the close into a reset
    closeSocket(m_client);
}

void LoopbackPeer::reset() {
    // Lingering for zero seconds makes the close drop unsent data and send a reset.
    setOption(m_client, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    closeSocket(m_client);
}

void LoopbackPeer::receive() {
    if (m_client < 0) return;
    char chunk[16384];
    ssize_t count;
    do {
        // The client's system holds a small frame back until the one before it is acknowledged.
        setOption(m_client, IPPROTO_TCP, TCP_QUICKACK, 1);
        count = ::recv(m_client, chunk, sizeof chunk, 0);
        if (count > 0) m_received.append(chunk, count);
    } while (count > 0);
    // 0 is an orderly end and EAGAIN means nothing more for now; other errors, such as a reset,
    // count as leaving.
    if (count == 0 || errno != EAGAIN) m_clientHasLeft = true;
}

std::size_t LoopbackPeer::wholeFrameSize() const {
    if (m_received.size() < kLengthSize) return 0;
    const std::size_t size = static_cast<uint8_t>(m_received[0]) * 256 + static_cast<uint8_t>(m_received[1]);
    // A length of 1 would wrap round in the subtraction in `awaitFrame`, and 0 would look like a
    // frame still on its way.
    expect(size >= kLengthSize, "read a frame that is shorter than its length field");
    return size <= m_received.size() ? size : 0;
}
