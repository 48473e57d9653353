/*
 * Declares a pooled connection: the socket does the input and output, while this class remembers
 * the target, the mode and whether it is lent out. `Initialize` only stores the target, and
 * `NBConnectToServer` opens a new socket for it each time. Closing is silent, whereas `Shutup`
 * tells the handlers that the connection was released.
 */
#pragma once

#include "net/tcp/CTCPSocket.h"
#include "net/tcp/INetManager.h"

/// A socket, the server that it is for, and the events that its changes raise.
class CTCPConn final : public ITCPConnection {
public:
    explicit CTCPConn(INetManager& manager, int index) : m_manager(manager), m_index(index) {}

    void Initialize(Ipv4Address address, const std::vector<uint16_t>& ports) override;
    NetResult NBConnectToServer() override;
    // Starts from a new socket, as a used one is not in the state that `NBConnectTo` demands.
    NetResult ReConnect() override { return NBConnectToServer(); }
    Ipv4Address GetConnAddr() const override { return m_address; }
    uint16_t GetConnPort() const override { return m_ports.empty() ? kDefaultPort : m_ports.front(); }
    void Close() override { CloseSocket(); }
    void CloseSocket() { m_socket.Close(); }
    void Shutup() override;
    void Reset() override;
    ConnStatus GetStatus() const override { return m_socket.GetStatus(); }
    NetResult SetStatus(int status) override { return m_socket.SetStatus(status); }
    // A failed send is only returned, and shutting the link is left to the caller; `UpdateData`
    // does that itself.
    NetResult SendData(std::string_view bytes) override { return m_socket.SendOneCode(bytes); }
    void UpdateData() override;
    // Takes effect at the next connect, when `openSocket` passes it to the socket.
    void SetFttp(bool raw) override { m_raw = raw; }
    void setSocketUseOrNot(bool inUse) override { m_inUse = inUse; }
    bool getSocketUseOrNot() const override { return m_inUse; }

    CTCPSocket& socket() { return m_socket; }
    int index() const { return m_index; }

    // What the game does not use.

    /// What the connection stands for on the server's side.
    struct EntityInfo {
        int16_t type = 0;
        // The default of 0 lets the connection through.
        int16_t id = 0;  ///< a negative one refuses to connect
        Ipv4Address address = 0;
    };

    NetResult ConnectToServer() override;
    NetResult ConnectToServer(std::chrono::microseconds timeout) override;
    std::string GetConnIpAndPortStr() const override;
    void ChangePort() override;
    void DoSimulatorDisconnect() override;
    EntityInfo GetEntityInfo() const { return {m_entityType, m_entityId, m_address}; }
    int16_t GetEntityType() const { return m_entityType; }
    int16_t GetEntityID() const { return m_entityId; }

private:
    static constexpr uint16_t kDefaultPort = 443;

    bool openSocket();

    // Must outlive the connection, which raises its events through it.
    INetManager& m_manager;
    // The place in the manager's pool, which also indexes the arrays of `Update`.
    int m_index;
    CTCPSocket m_socket;
    Ipv4Address m_address = 0;
    std::vector<uint16_t> m_ports;  // distinct, the current one first
    int16_t m_entityType = 0;
    int16_t m_entityId = 0;
    bool m_inUse = false;
    bool m_raw = false;
};
