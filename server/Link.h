#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/tcp/Frames.h"

namespace practice {

using Millis = std::chrono::milliseconds;

/// One client's connection: a non-blocking socket, the frames that have come on it, and what waits to go out.
/// A link that fails, or whose client misbehaves, is marked done, and its owner then drops it.
class Link {
public:
    using Id = uint64_t;

    /// What waits to be sent is never more than this; a client that reads no further is dropped.
    static constexpr std::size_t kMostUnsent = 256 * 1024;

    /// Takes over the socket, and closes it at the end.
    Link(int socket, Id id, Millis now);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    Id id() const { return m_id; }
    int socket() const { return m_socket; }
    Millis lastHeard() const { return m_lastHeard; }

    /// Reads what the socket holds. A frame whose length leaves no room for a package ends the link.
    void receive(Millis now);
    /// The payload of the next whole frame.
    std::optional<std::string> takePayload();

    /// Frames the payload and sends it as far as the socket takes it.
    void send(std::string_view payload);
    /// Sends more of what waits.
    void flush();
    bool hasUnsent() const { return !m_unsent.empty(); }

    /// Ends the link once all that waits has gone.
    void closeAfterSending() { m_closing = true; }
    void drop() { m_done = true; }
    bool isDone() const { return m_done || (m_closing && m_unsent.empty()); }

private:
    int m_socket;
    Id m_id;
    Millis m_lastHeard;
    FrameBuffer m_received;
    std::string m_unsent;
    bool m_closing = false;
    bool m_done = false;
};

/// A listening socket on 127.0.0.1 that takes new connections without waiting.
class Listener {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    explicit Listener(uint16_t port);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    uint16_t port() const { return m_port; }
    int socket() const { return m_socket; }
    /// The socket of a connection that waits, or -1.
    int accept();

private:
    int m_socket = -1;
    uint16_t m_port = 0;
};

}  // namespace practice
