#pragma once

#include <string_view>
#include <vector>

#include "net/tcp/IProtocolEvent.h"
#include "net/tcp/NetTypes.h"

/// A link to the game server, which carries payloads in frames. It never blocks and has no thread: the owner
/// ticks it.
class IBaseProtocolHandler {
public:
    virtual void Initialize(IProtocolEvent* sink) = 0;
    /// Drops the connection without a word to the sink. It also shuts the shared network-type service down
    /// for good, so it belongs at the end of the process.
    virtual void Unitialize() = 0;
    /// The tick: finishes a connect, delivers what has come, and reports a link that stays shut.
    virtual void OnTimer() = 0;

    /// NET_OK: connected, now or before, and the sink has been told. NET_IN_PROGRESS: a tick will tell it.
    /// A connect that the server refuses is tried again at every tick, and so stays in progress.
    virtual NetResult ConnectToServer(Ipv4Address address, const std::vector<uint16_t>& ports) = 0;
    /// Ends the link quietly.
    virtual void Close() = 0;
    /// Ends the link as an error would, so that the ticks go on to report it.
    virtual void Shutup() = 0;

    virtual bool IsConnConnecting() const = 0;
    /// Connected, as far as is known: a peer's orderly close shows only once a send fails.
    virtual bool IsConnValid() const = 0;
    virtual bool IsConnShutup() const = 0;
    virtual bool IsConnClosed() const = 0;
    virtual uint16_t GetConnectPort() const = 0;
    virtual Ipv4Address GetConnectIP() const = 0;

    /// 1, 2, 3 and so on, from one counter that all links share.
    virtual int32_t GetNextSequenceID() = 0;
    /// Sends one frame. False if the link is not connected, if the payload is empty or too long for a frame,
    /// or if the send fails; only the last shuts the link.
    virtual bool SendPackage(std::string_view payload) = 0;

    virtual ~IBaseProtocolHandler() = default;
};
