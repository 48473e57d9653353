/*
 * Drives one framed connection and passes its events on to the owner's sink. `OnTimer` is the
 * motor: it lets the manager poll the socket, which calls back into the `OnConn...` and
 * `OnReceveData` handlers here, and these drop whatever does not concern the current sink and
 * connection. `SendPackage` frames a payload on the way out, and `OnReadPackage` strips the header
 * on the way in.
 */
#include "net/tcp/CBaseProtocolHandlerImp.h"

#include "engine/base/Log.h"
#include "net/tcp/CNetManagerImp.h"

namespace {

constexpr std::chrono::microseconds kPollTimeout{200};

// The ticks that a link has been shut for when its owner is told: about 2 seconds, and from 12 seconds on.
constexpr int kFirstReportAfter = 40;
constexpr int kEveryReportAfter = 241;

}  // namespace

void CBaseProtocolHandlerImp::Initialize(IProtocolEvent* sink) {
    m_reassembly.clear();
    m_manager = std::make_unique<CNetManagerImp>();
    m_manager->Initialize();
    m_manager->AddEventHandler(this);
    m_connection = m_manager->GetFreeConnection(false);
    GetApnServiceInstance().Startup();
    GetApnServiceInstance().AddObserver(this);
    // Set last, so events raised during the setup reach nobody.
    m_sink = sink;
}

void CBaseProtocolHandlerImp::Unitialize() {
    if (!m_manager) return;
    m_sink = nullptr;
    GetApnServiceInstance().Shutdown();
    // The manager owns the connection, so the pointer is dropped before the manager goes.
    m_connection = nullptr;
    m_manager->Unitialize();
    m_manager.reset();
}

void CBaseProtocolHandlerImp::OnTimer() {
    if (!m_connection || IsConnClosed()) return;
    m_manager->Update(kPollTimeout);
    if (IsConnShutup()) countShutTick();
}

void CBaseProtocolHandlerImp::countShutTick() {
    // Judged before the count goes up. The tick that finds 40 reports once and leaves 41; from the
    // one that finds 241 the count stays there, so each further tick reports again while the link
    // is shut.
    const bool isDue = m_shutTicks == kFirstReportAfter || m_shutTicks == kEveryReportAfter;
    if (m_shutTicks < kEveryReportAfter) ++m_shutTicks;
    if (isDue) OnConnDisConnect(m_connection);
}

NetResult CBaseProtocolHandlerImp::ConnectToServer(Ipv4Address address, const std::vector<uint16_t>& ports) {
    if (!m_connection) return NET_OK;
    if (IsConnValid()) {
        // A live link is kept, and the owner still gets its connected event, as after a fresh
        // connect.
        OnConnConnected(m_connection, true, 0);
        return NET_OK;
    }
    Close();
    m_connection->Initialize(address, ports);
    return m_connection->NBConnectToServer();
}

void CBaseProtocolHandlerImp::Close() {
    m_reassembly.clear();
    if (m_connection) m_connection->Close();
}

void CBaseProtocolHandlerImp::Shutup() {
    if (m_connection) m_connection->Shutup();
}

int32_t CBaseProtocolHandlerImp::GetNextSequenceID() {
    static uint32_t last = 0;
    // Counted unsigned, so that wrapping is well defined: the first id is 1, and 2147483647 is
    // followed by -2147483648. All handlers share the count.
    return static_cast<int32_t>(++last);
}

bool CBaseProtocolHandlerImp::SendPackage(std::string_view payload) {
    if (payload.empty() || !IsConnValid()) return false;
    const std::optional<std::string> frame = makeFrame(payload);
    if (!frame) {
        engine::writeLog(engine::LogLevel::Error, "net",
                         "a package of " + std::to_string(payload.size()) + " bytes is too long to send");
        return false;
    }
    // Success means that the frame was taken over, not that it has arrived. If the rest of an
    // earlier frame still blocks the socket, this one is refused and the link is shut.
    if (m_connection->SendData(*frame) == NET_OK) return true;
    Shutup();
    return false;
}

void CBaseProtocolHandlerImp::OnConnConnected(ITCPConnection* connection, bool ok, int code) {
    if (!concernsSink(connection)) return;
    // Only a successful connect resets the count, so failed attempts in between do not postpone
    // the reports.
    if (ok) m_shutTicks = 0;
    m_sink->OnConnConnected(ok, code);
}

void CBaseProtocolHandlerImp::OnConnDisConnect(ITCPConnection* connection) {
    if (concernsSink(connection)) m_sink->OnConnDisConnect();
}

void CBaseProtocolHandlerImp::OnReleaseConn(ITCPConnection* connection) {
    if (!concernsSink(connection)) return;
    m_reassembly.clear();
    m_sink->OnReleaseConn();
}

void CBaseProtocolHandlerImp::OnReceveData(ITCPConnection* connection, std::string_view bytes) {
    // Bytes that would take the buffer past one maximal frame are dropped whole.
    if (!concernsSink(connection) || m_reassembly.size() + bytes.size() > kMaxFrameSize) return;
    m_reassembly.append(bytes);
    while (const std::optional<std::string> payload = OnReadPackage()) m_sink->OnRecvData(*payload);
}

std::optional<std::string> CBaseProtocolHandlerImp::OnReadPackage() {
    std::optional<std::string> frame = m_reassembly.takeFrame();
    if (frame) frame->erase(0, kFrameHeaderSize);
    return frame;
}

void CBaseProtocolHandlerImp::OnNetworkChanged(ApnType oldType, ApnType newType) {
    if (m_sink) m_sink->OnNetworkChanged(oldType, newType);
}
