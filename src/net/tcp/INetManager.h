#pragma once

#include "net/tcp/ITCPConnection.h"

/// Hears the events of all of a network manager's connections.
class INetEvent {
public:
    virtual void OnConnConnected(ITCPConnection* connection, bool ok, int code) = 0;
    virtual void OnConnDisConnect(ITCPConnection* connection) = 0;
    /// The connection has been shut.
    virtual void OnReleaseConn(ITCPConnection* connection) = 0;
    /// One whole frame, length included; in raw mode, whatever has come.
    virtual void OnReceveData(ITCPConnection* connection, std::string_view bytes) = 0;
    virtual ~INetEvent() = default;
};

/// A pool of connections, polled together on the caller's thread.
class INetManager {
public:
    virtual void Initialize() = 0;
    /// Destroys the connections, so an event handler must not call it.
    virtual void Unitialize() = 0;
    /// Waits that long at most for a socket, then finishes connects, sends tails and delivers what has come.
    virtual void Update(std::chrono::microseconds timeout) = 0;

    /// Holds received frames back, until `Restore` delivers those whose connection still stands.
    virtual void Pause() = 0;
    virtual void Restore() = 0;

    virtual void AddEventHandler(INetEvent* handler) = 0;
    virtual void RemoveEventHandler(INetEvent* handler) = 0;

    // Each raises its event on every handler.
    virtual void CallConnConnected(ITCPConnection* connection, bool ok, int code) = 0;
    virtual void CallDisConnectEvent(ITCPConnection* connection) = 0;
    virtual void CallReleaseConnEvent(ITCPConnection* connection) = 0;
    virtual void CallReceveData(ITCPConnection* connection, std::string_view bytes) = 0;

    /// Lends out a connection; null when all of that kind are taken.
    virtual ITCPConnection* GetFreeConnection(bool raw) = 0;
    virtual void ReleaseConnection(ITCPConnection* connection) = 0;

    virtual ~INetManager() = default;
};
