/*
 * Ties a socket to its server and raises the events for an immediate connect and for a shutdown. A
 * connect that takes longer is reported by the manager when the socket becomes ready.
 */
#include "net/tcp/CTCPConn.h"

#include <algorithm>

#include "core/Random.h"

void CTCPConn::Initialize(Ipv4Address address, const std::vector<uint16_t>& ports) {
    seedRandomOnce();
    m_address = address;
    m_ports.clear();
    for (const uint16_t port : ports) {
        // Drops repeated ports but keeps their order: 443, 80, 443 becomes 443, 80.
        if (std::find(m_ports.begin(), m_ports.end(), port) == m_ports.end()) m_ports.push_back(port);
    }
}

NetResult CTCPConn::NBConnectToServer() {
    if (m_entityId < 0 || !openSocket()) return NET_REFUSED;
    const NetResult result = m_socket.NBConnectTo(m_address, GetConnPort());
    if (result == NET_OK) m_manager.CallConnConnected(this, true, 0);
    return result;
}

void CTCPConn::Shutup() {
    // A second call raises no second release event.
    if (GetStatus() == CONN_STATUS_SHUT) return;
    m_socket.Shutup();
    m_manager.CallReleaseConnEvent(this);
}

void CTCPConn::Reset() {
    CloseSocket();
    m_address = 0;
    m_ports.clear();
    m_entityType = 0;
    m_entityId = 0;
}

void CTCPConn::UpdateData() {
    if (m_socket.sendTail() == NET_SEND_ERROR) Shutup();
}

bool CTCPConn::openSocket() {
    m_socket.setRaw(m_raw);
    return m_socket.CreateClient() == NET_OK;
}
