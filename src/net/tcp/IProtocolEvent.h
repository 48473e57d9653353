#pragma once

#include <string_view>

#include "net/system/ApnType.h"

/// The owner of a link, as the link sees it. From inside any of these it may send, close, shut or connect;
/// it must not tick or destroy the link.
class IProtocolEvent {
public:
    virtual void OnConnConnected(bool ok, int code) = 0;
    /// The link has stayed shut: told on the 41st tick, and on every tick from the 242nd, until it connects
    /// or is closed.
    virtual void OnConnDisConnect() = 0;
    /// The link has just been shut.
    virtual void OnReleaseConn() = 0;
    /// The payload of one frame. It is valid until this returns, whatever becomes of the link.
    virtual void OnRecvData(std::string_view payload) = 0;
    virtual void OnNetworkChanged(ApnType oldType, ApnType newType) = 0;
    virtual ~IProtocolEvent() = default;
};
