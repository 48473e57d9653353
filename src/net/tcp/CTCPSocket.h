#pragma once

#include <netinet/in.h>
#include <poll.h>

#include <chrono>
#include <span>

#include "net/tcp/CStatistics.h"
#include "net/tcp/Frames.h"
#include "net/tcp/NetTypes.h"

/// One non-blocking TCP socket, with what it has received and what it has yet to send. It calls nobody back.
class CTCPSocket {
public:
    /// No more than this is read ahead, which also bounds the work of one tick.
    static constexpr std::size_t kReceiveBufferSize = 102'401;

    CTCPSocket() = default;
    ~CTCPSocket() { Close(); }
    CTCPSocket(const CTCPSocket&) = delete;
    CTCPSocket& operator=(const CTCPSocket&) = delete;

    /// Closes the socket that is open, and makes a new one.
    NetResult CreateClient();
    /// Starts to connect a new socket. If it cannot even start, the socket is shut.
    NetResult NBConnectTo(Ipv4Address address, uint16_t port);
    /// Ends a connect that the system says is over. False if it failed.
    bool finishConnect();

    // Both drop the bytes that are held in either direction.
    void Close();
    void Shutup();

    /// Reads until there is no more, or the buffer is full. The peer's orderly close is just no more.
    /// What came before an error can still be taken.
    NetResult RecvData();
    /// The next whole frame; in raw mode, all that has been received.
    std::optional<std::string> GetOneCode();
    bool hasBrokenFrame() const { return !m_raw && m_received.isBroken(); }

    /// What the system does not take now is kept as the tail, and counts as sent. There is room for one tail.
    NetResult SendOneCode(std::string_view frame);
    /// NET_OK once none of the tail is left.
    NetResult sendTail();

    ConnStatus GetStatus() const { return m_status; }
    /// Refuses a number that is no ConnStatus.
    NetResult SetStatus(int status);
    void setRaw(bool raw) { m_raw = raw; }
    /// Changes whenever the socket is closed, so it tells one connection from the next.
    unsigned generation() const { return m_generation; }
    /// What to wait for in this state. Where that is nothing, the descriptor is negative.
    pollfd watch() const;
    CStatistics& statistics() { return m_statistics; }

    // The server's side, which the game does not use.

    /// Listens on the port; an address of 0 is every interface.
    NetResult CreateServer(uint16_t port, Ipv4Address address);
    /// Takes over the descriptor of an accepted connection.
    NetResult Accept(int descriptor);

private:
    static sockaddr_in endpoint(Ipv4Address address, uint16_t port);

    int m_descriptor = -1;
    ConnStatus m_status = CONN_STATUS_CLOSED;
    unsigned m_generation = 0;
    bool m_raw = false;
    FrameBuffer m_received;
    std::string m_tail;
    CStatistics m_statistics;
};

/// Waits until one of the sockets is ready. False if none is in that time, or a signal comes first.
bool waitForSockets(std::span<pollfd> watched, std::chrono::microseconds timeout);
