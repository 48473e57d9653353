/*
 * Declares the link that an owner ticks, connects and sends through. It stands between three
 * parties: the manager reports socket events to it, the network-type service reports changes of
 * network, and both are forwarded to one sink. `Initialize` has to come before any connect, since
 * it obtains the connection; until then the status queries are all false and the address and port
 * are 0.
 */
#pragma once

#include <memory>

#include "net/system/CApnService.h"
#include "net/tcp/Frames.h"
#include "net/tcp/IBaseProtocolHandler.h"
#include "net/tcp/INetManager.h"

/// A link over one connection of a network manager of its own.
class CBaseProtocolHandlerImp final : public IBaseProtocolHandler, public INetEvent, public IApnObserver {
public:
    // Harmless after an explicit `Unitialize`, which returns at once when there is no manager.
    ~CBaseProtocolHandlerImp() override { Unitialize(); }

    void Initialize(IProtocolEvent* sink) override;
    void Unitialize() override;
    void OnTimer() override;
    NetResult ConnectToServer(Ipv4Address address, const std::vector<uint16_t>& ports) override;
    void Close() override;
    void Shutup() override;
    bool IsConnConnecting() const override { return hasStatus(CONN_STATUS_CONNECTING); }
    bool IsConnValid() const override { return hasStatus(CONN_STATUS_CONNECTED); }
    bool IsConnShutup() const override { return hasStatus(CONN_STATUS_SHUT); }
    bool IsConnClosed() const override { return hasStatus(CONN_STATUS_CLOSED); }
    uint16_t GetConnectPort() const override { return m_connection ? m_connection->GetConnPort() : 0; }
    Ipv4Address GetConnectIP() const override { return m_connection ? m_connection->GetConnAddr() : 0; }
    int32_t GetNextSequenceID() override;
    bool SendPackage(std::string_view payload) override;

    void OnConnConnected(ITCPConnection* connection, bool ok, int code) override;
    void OnConnDisConnect(ITCPConnection* connection) override;
    void OnReleaseConn(ITCPConnection* connection) override;
    void OnReceveData(ITCPConnection* connection, std::string_view bytes) override;

    void OnNetworkChanged(ApnType oldType, ApnType newType) override;

private:
    // Without a connection each status is denied, closed included, so `!IsConnValid()` does not
    // imply `IsConnClosed()`.
    bool hasStatus(ConnStatus status) const { return m_connection && m_connection->GetStatus() == status; }
    bool concernsSink(const ITCPConnection* connection) const { return m_sink && connection == m_connection; }
    void countShutTick();
    /// The next payload, once its frame is whole.
    std::optional<std::string> OnReadPackage();

    std::unique_ptr<INetManager> m_manager;
    // Points into `m_manager`; null outside `Initialize` and `Unitialize`, or if no connection was
    // free.
    ITCPConnection* m_connection = nullptr;
    IProtocolEvent* m_sink = nullptr;
    FrameBuffer m_reassembly;
    // Ticks spent shut since the last successful connect; stops rising at the last report
    // threshold.
    int m_shutTicks = 0;
};
