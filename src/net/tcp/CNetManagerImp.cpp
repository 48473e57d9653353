/*
 * Polls the sockets of a fixed pool of connections and turns what it finds into events for the
 * handlers. Each `Update` takes a snapshot of the descriptors, waits briefly, and then serves the
 * ready ones: finishing a connect, reading frames, or sending what was left over. Handlers run in
 * the midst of this and may close or reopen sockets, so socket generations are compared before
 * older findings are used.
 */
#include "net/tcp/CNetManagerImp.h"

#include <array>
#include <utility>

CNetManagerImp::CNetManagerImp() {
    for (int index = 0; index < kConnections; ++index) m_connections.emplace_back(*this, index);
}

void CNetManagerImp::Unitialize() {
    // Held frames point at connections, so they go first.
    m_held.clear();
    m_connections.clear();
}

void CNetManagerImp::Update(std::chrono::microseconds timeout) {
    updateStatistics();

    std::array<pollfd, kConnections> watched{};
    std::array<unsigned, kConnections> generations{};
    for (CTCPConn& connection : m_connections) {
        watched[connection.index()] = connection.socket().watch();
        generations[connection.index()] = connection.socket().generation();
    }
    // After `Unitialize` the span is empty, and the wait returns false at once.
    if (!waitForSockets(std::span(watched).first(m_connections.size()), timeout)) return;

    // A handler may meanwhile have replaced any socket, and what was found holds only for the old one.
    for (CTCPConn& connection : m_connections) {
        const short events = watched[connection.index()].revents;
        // If serving connection 0 makes a handler reopen connection 1, the generation of 1 has
        // risen, and its events wait for the next `Update`.
        if (events && connection.socket().generation() == generations[connection.index()])
            serve(connection, events);
    }
}

void CNetManagerImp::updateStatistics() {
    const engine::Clock::Duration now = engine::Clock::steadyTime();
    const engine::Clock::Duration elapsed = now - std::exchange(m_lastUpdate, now);
    for (CTCPConn& connection : m_connections)
        connection.socket().statistics().Update(elapsed, connection.index(), nullptr);
}

void CNetManagerImp::serve(CTCPConn& connection, short events) {
    if (connection.GetStatus() != CONN_STATUS_CONNECTING) {
        // Errors and hang-ups are read too, so that `recv` brings the failure to light. Should the
        // link be shut here, `UpdateData` below finds it unconnected and does nothing.
        if (events & (POLLIN | POLLERR | POLLHUP)) ReceveData(connection);
        if (events & POLLOUT) connection.UpdateData();
    } else if (connection.socket().finishConnect()) {
        CallConnConnected(&connection, true, 0);
    } else {
        // Tries the same address and port again on a new socket. If that fails at once the socket
        // is left shut without an event; its status alone shows it.
        connection.ReConnect();
    }
}

void CNetManagerImp::ReceveData(CTCPConn& connection) {
    CTCPSocket& socket = connection.socket();
    const unsigned generation = socket.generation();
    // The failure is only noted for now: shutting the link clears the receive buffer, and the
    // frames that arrived whole are still to be delivered.
    const bool failed = socket.RecvData() == NET_RECEIVE_ERROR;

    while (std::optional<std::string> frame = socket.GetOneCode()) {
        if (m_paused) {
            m_held.push_back({&connection, generation, std::move(*frame)});
        } else {
            CallReceveData(&connection, *frame);
            // The handler closed or replaced the socket, so neither the remaining loop nor the
            // shutdown below may touch the new one.
            if (socket.generation() != generation) return;
        }
    }
    if (failed || socket.hasBrokenFrame()) connection.Shutup();
}

void CNetManagerImp::CallConnConnected(ITCPConnection* connection, bool ok, int code) {
    m_handlers.tell(&INetEvent::OnConnConnected, connection, ok, code);
}

void CNetManagerImp::CallDisConnectEvent(ITCPConnection* connection) {
    m_handlers.tell(&INetEvent::OnConnDisConnect, connection);
}

void CNetManagerImp::CallReleaseConnEvent(ITCPConnection* connection) {
    m_handlers.tell(&INetEvent::OnReleaseConn, connection);
}

void CNetManagerImp::CallReceveData(ITCPConnection* connection, std::string_view bytes) {
    m_handlers.tell(&INetEvent::OnReceveData, connection, bytes);
}

ITCPConnection* CNetManagerImp::GetFreeConnection(bool raw) {
    for (CTCPConn& connection : m_connections) {
        const bool isForRaw = connection.index() >= kFirstRawConnection;
        // Both tests are needed, since a connection in use may well be closed between two
        // connects.
        if (isForRaw != raw || connection.getSocketUseOrNot() || connection.GetStatus() != CONN_STATUS_CLOSED)
            continue;
        connection.setSocketUseOrNot(true);
        connection.SetFttp(raw);
        return &connection;
    }
    return nullptr;
}

void CNetManagerImp::ReleaseConnection(ITCPConnection* connection) {
    if (!connection) return;
    connection->Reset();
    connection->setSocketUseOrNot(false);
}
