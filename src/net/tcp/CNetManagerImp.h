/*
 * Declares the manager that owns all its connections and fans their events out to registered
 * handlers. Connections are lent by `GetFreeConnection` and come back through `ReleaseConnection`;
 * the borrower never owns them. Nothing happens by itself: sockets make progress only inside
 * `Update`.
 */
#pragma once

#include <deque>
#include <list>

#include "engine/base/Clock.h"
#include "net/system/Observers.h"
#include "net/tcp/CTCPConn.h"

/// Twelve connections: four for frames and eight for raw bytes. An idle one holds no buffers.
class CNetManagerImp final : public INetManager {
public:
    CNetManagerImp();
    // Connections hold a reference to their manager, so a copy's would refer to the wrong one.
    CNetManagerImp(const CNetManagerImp&) = delete;
    CNetManagerImp& operator=(const CNetManagerImp&) = delete;

    // Without this start time the first `Update` would count all the time since the clock's zero
    // as elapsed.
    void Initialize() override { m_lastUpdate = engine::Clock::steadyTime(); }
    void Unitialize() override;
    void Update(std::chrono::microseconds timeout) override;
    void AddEventHandler(INetEvent* handler) override { m_handlers.add(handler); }
    void RemoveEventHandler(INetEvent* handler) override { m_handlers.remove(handler); }
    void CallConnConnected(ITCPConnection* connection, bool ok, int code) override;
    void CallDisConnectEvent(ITCPConnection* connection) override;
    void CallReleaseConnEvent(ITCPConnection* connection) override;
    void CallReceveData(ITCPConnection* connection, std::string_view bytes) override;
    ITCPConnection* GetFreeConnection(bool raw) override;
    void ReleaseConnection(ITCPConnection* connection) override;

    // What the game does not use.

    void Pause() override { m_paused = true; }
    void Restore() override;
    /// The statistics of every connection.
    std::string TraceConnnect();

private:
    static constexpr int kConnections = 12;
    // Indices 0 to 3 carry frames, 4 to 11 raw bytes.
    static constexpr int kFirstRawConnection = 4;

    struct HeldFrame {
        CTCPConn* connection;
        // The socket's generation when the frame was read, which tells whether the socket has been
        // closed since.
        unsigned generation;
        std::string bytes;
    };

    void updateStatistics();
    void serve(CTCPConn& connection, short events);
    void ReceveData(CTCPConn& connection);

    // A deque, as growing it at the end leaves pointers to its elements valid.
    std::deque<CTCPConn> m_connections;
    Observers<INetEvent> m_handlers;
    engine::Clock::Duration m_lastUpdate{};
    bool m_paused = false;
    std::list<HeldFrame> m_held;
};
