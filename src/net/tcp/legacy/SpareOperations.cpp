// The members of the socket, the connection and the manager that the game never calls.

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>

#include <sstream>

#include "net/tcp/CNetManagerImp.h"

namespace {

constexpr int kBacklog = 10;
// The system gives up on a connect long before this.
constexpr std::chrono::hours kNoTimeout{1};

}  // namespace

NetResult CTCPSocket::CreateServer(uint16_t port, Ipv4Address address) {
    if (CreateClient() != NET_OK) return NET_REFUSED;
    const sockaddr_in local = endpoint(address, port);
    const int on = 1;
    // The option has to be set before the bind, which is where it counts: the port can then be
    // bound again while old connections on it linger.
    if (::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(m_descriptor, kBacklog) != 0) {
        Close();
        return NET_REFUSED;
    }
    return NET_OK;
}

NetResult CTCPSocket::Accept(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    // This comes before the old socket is closed, so a refusal leaves this object as it was and
    // the descriptor with the caller.
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) != 0) return NET_REFUSED;
    Close();
    m_descriptor = descriptor;
    m_status = CONN_STATUS_CONNECTED;
    return NET_OK;
}

NetResult CTCPConn::ConnectToServer() {
    return ConnectToServer(kNoTimeout);
}

NetResult CTCPConn::ConnectToServer(std::chrono::microseconds timeout) {
    if (m_entityId < 0) return NET_REFUSED;
    if (!openSocket()) return NET_NO_SOCKET;
    if (m_socket.NBConnectTo(m_address, GetConnPort()) == NET_OK) return NET_OK;

    pollfd watched = m_socket.watch();
    // Readiness alone proves nothing, since a failed connect also wakes the wait; finishConnect
    // tells the two apart.
    if (waitForSockets({&watched, 1}, timeout) && m_socket.finishConnect()) return NET_OK;
    CloseSocket();
    return NET_NOT_CONNECTED;
}

std::string CTCPConn::GetConnIpAndPortStr() const {
    char address[INET_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET, &m_address, address, sizeof address);
    return address + (":" + std::to_string(GetConnPort()));
}

void CTCPConn::ChangePort() {
    // The first port is the one in use, so {443, 8080} becomes {8080}, and the last port is kept.
    if (m_ports.size() > 1) m_ports.erase(m_ports.begin());
}

void CTCPConn::DoSimulatorDisconnect() {
    Close();
    m_manager.CallDisConnectEvent(this);
}

void CNetManagerImp::Restore() {
    m_paused = false;
    while (!m_paused && !m_held.empty()) {  // a handler may pause again
        // The frame leaves the queue before its handlers run, so a handler that calls Restore
        // again does not deliver it twice.
        const HeldFrame frame = std::move(m_held.front());
        m_held.pop_front();
        // A different generation means that the socket was closed after the frame was held, and
        // the frame must not pass for data of a later connection.
        if (frame.connection->socket().generation() == frame.generation)
            CallReceveData(frame.connection, frame.bytes);
    }
}

std::string CNetManagerImp::TraceConnnect() {
    std::ostringstream trace;
    for (CTCPConn& connection : m_connections) {
        trace << "链接" << connection.index();
        connection.socket().statistics().OutInfo(trace);
        trace << '\n';
    }
    return trace.str();
}
