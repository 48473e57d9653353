#include "net/system/CApnAdapter.h"

#include <utility>

#include "net/system/Observers.h"
#include "platform/JavaHalf.h"

namespace {

struct Network {
    int code;
    ApnType type;
    CarrierType carrier;
};

constexpr Network kNetworks[] = {
    {-1, APN_TYPE_UNREACHABLE, CARRIER_UNKNOWN},  {2, APN_TYPE_2G, CARRIER_CHINA_MOBILE},
    {4, APN_TYPE_2G, CARRIER_CHINA_MOBILE},       {8, APN_TYPE_WIFI, CARRIER_UNKNOWN},
    {16, APN_TYPE_2G, CARRIER_CHINA_UNICOM},      {32, APN_TYPE_2G, CARRIER_CHINA_UNICOM},
    {64, APN_TYPE_2G, CARRIER_UNKNOWN},           {128, APN_TYPE_2G, CARRIER_UNKNOWN},
    {256, APN_TYPE_2G, CARRIER_CHINA_TELECOM},    {512, APN_TYPE_2G, CARRIER_CHINA_TELECOM},
    {1024, APN_TYPE_WIFI, CARRIER_CHINA_MOBILE},  {2048, APN_TYPE_WIFI, CARRIER_CHINA_UNICOM},
    {4096, APN_TYPE_WIFI, CARRIER_CHINA_TELECOM}, {8192, APN_TYPE_3G, CARRIER_CHINA_UNICOM},
    {16384, APN_TYPE_3G, CARRIER_CHINA_UNICOM},   {32768, APN_TYPE_WIFI, CARRIER_UNKNOWN},
};

Network currentNetwork() {
    const int code = JavaHalf::GetAPNType();
    for (const Network& network : kNetworks) {
        if (network.code == code) return network;
    }
    return {code, APN_TYPE_UNKNOWN, CARRIER_UNKNOWN};
}

Observers<CApnAdapter>& livingAdapters() {
    static auto* adapters = new Observers<CApnAdapter>;  // an adapter may go while the process exits
    return *adapters;
}

}  // namespace

CApnAdapter::CApnAdapter() : m_lastType(GetApnType()) {
    if (livingAdapters().empty())
        JavaHalf::setConnectivityListener([] { livingAdapters().tell(&CApnAdapter::onConnectivityChanged); });
    livingAdapters().add(this);
}

CApnAdapter::~CApnAdapter() {
    livingAdapters().remove(this);
    if (livingAdapters().empty()) JavaHalf::setConnectivityListener(nullptr);
}

ApnType CApnAdapter::GetApnType() const {
    return currentNetwork().type;
}

CarrierType CApnAdapter::GetCarrierType() const {
    return currentNetwork().carrier;
}

void CApnAdapter::OnApnChanged(ApnType, ApnType newType) {
    const ApnType oldType = std::exchange(m_lastType, newType);
    if (m_observer) m_observer->OnApnChanged(oldType, newType);
}

void CApnAdapter::OnPingResult(bool reachable) {
    if (m_observer) m_observer->OnPingResult(reachable);
}
