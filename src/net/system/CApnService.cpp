/*
 * Reports the device's network type and carrier by asking a platform adapter that exists only
 * between `Startup` and `Shutdown`. The adapter calls back through `OnApnChanged`: a move to Wi-Fi
 * starts a ping of the login host, and `OnPingResult` then tells the observers, while a move to
 * another type is told at once. The two types saved by `testReachability` carry the change across
 * that wait.
 */
#include "net/system/CApnService.h"

#include <utility>

#include "core/Deployment.h"

namespace {

// In the order of ApnType, and of CarrierType.
constexpr std::string_view kTypeNames[] = {"Unreachable", "Wifi", "2G", "3G", "Unknown"};
constexpr std::string_view kCarrierNames[] = {"Unknown", "China Mobile", "China Unicom", "China Telecom",
                                              "China Tietong"};

}  // namespace

void CApnService::Startup() {
    if (std::exchange(m_started, true)) return;
    m_adapter = std::make_unique<CApnAdapter>();
    m_adapter->SetObserver(this);
    testReachability(APN_TYPE_UNKNOWN, GetApnType());
}

void CApnService::Shutdown() {
    m_observers.clear();
    m_adapter.reset();
}

ApnType CApnService::GetApnType() const {
    return m_adapter ? m_adapter->GetApnType() : APN_TYPE_UNKNOWN;
}

std::string_view CApnService::GetApnTypeStr() const {
    // The type indexes the array with no range check, so an added enumerator needs its name there
    // too.
    return kTypeNames[GetApnType()];
}

CarrierType CApnService::GetCarrierType() const {
    return m_adapter ? m_adapter->GetCarrierType() : CARRIER_UNKNOWN;
}

std::string_view CApnService::GetCarrierTypeStr() const {
    return kCarrierNames[GetCarrierType()];
}

ApnType CApnService::GetCurrentApnType() {
    Startup();
    return GetApnType();
}

void CApnService::OnApnChanged(ApnType oldType, ApnType newType) {
    if (!m_adapter) return;
    m_adapter->CancelPingRoutes();
    if (oldType == newType) return;

    // A Wi-Fi network need not lead anywhere, so the observers hear of one only after the test.
    if (newType == APN_TYPE_WIFI) {
        testReachability(oldType, newType);
    } else {
        m_reachable = m_currentType != APN_TYPE_UNREACHABLE;
        m_observers.tell(&IApnObserver::OnNetworkChanged, oldType, newType);
    }
}

void CApnService::OnPingResult(bool reachable) {
    m_reachable = reachable;
    // The test run at startup has an unknown previous type. On Wi-Fi it therefore ends in a change
    // from unknown to Wi-Fi; if the current type is unknown as well, nobody is told.
    if (m_currentType != m_previousType)
        m_observers.tell(&IApnObserver::OnNetworkChanged, m_previousType, m_currentType);
}

void CApnService::testReachability(ApnType previous, ApnType current) {
    // Both types are stored before the ping starts, since `OnPingResult` reads them.
    m_previousType = previous;
    m_currentType = current;
    m_adapter->PingRoutes(Deployment::get().loginHost);
}

CApnService& GetApnServiceInstance() {
    static auto* instance = new CApnService;
    return *instance;
}

ApnType queryApnType() {
    return CApnService().GetCurrentApnType();
}
