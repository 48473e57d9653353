#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "net/tcp/NetTypes.h"

/// A connection to a server, lent out by a network manager, through which its events are raised.
class ITCPConnection {
public:
    /// Names the server. The first port is the one used; with none given it is 443.
    virtual void Initialize(Ipv4Address address, const std::vector<uint16_t>& ports) = 0;
    /// Connects, and blocks until that is decided. No event is raised.
    virtual NetResult ConnectToServer() = 0;
    virtual NetResult ConnectToServer(std::chrono::microseconds timeout) = 0;
    /// NET_OK: connected, and the event raised. NET_IN_PROGRESS: a later update of the manager raises it.
    virtual NetResult NBConnectToServer() = 0;

    virtual Ipv4Address GetConnAddr() const = 0;
    virtual uint16_t GetConnPort() const = 0;
    /// For example "127.0.0.1:8080".
    virtual std::string GetConnIpAndPortStr() const = 0;

    virtual void Close() = 0;
    /// Closes as after an error. Raises the release event, unless the connection was shut already.
    virtual void Shutup() = 0;
    /// Closes, and forgets the server.
    virtual void Reset() = 0;
    virtual ConnStatus GetStatus() const = 0;
    virtual NetResult SetStatus(int status) = 0;

    virtual NetResult SendData(std::string_view bytes) = 0;
    /// Connects anew to the same address and port.
    virtual NetResult ReConnect() = 0;
    /// Gives up the current port for the next, if there is one.
    virtual void ChangePort() = 0;
    /// Closes, and raises the disconnect event.
    virtual void DoSimulatorDisconnect() = 0;
    /// Raw mode, from the next connect on: bytes are delivered as they come, not cut into frames.
    virtual void SetFttp(bool raw) = 0;
    /// Whether the connection is lent out.
    virtual void setSocketUseOrNot(bool inUse) = 0;
    virtual bool getSocketUseOrNot() const = 0;
    /// Sends what is left of the last frame. An error shuts the connection.
    virtual void UpdateData() = 0;

    virtual ~ITCPConnection() = default;
};
