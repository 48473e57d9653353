#pragma once

/// The kind of network that the device is on.
enum ApnType {
    APN_TYPE_UNREACHABLE = 0,
    APN_TYPE_WIFI = 1,
    APN_TYPE_2G = 2,
    APN_TYPE_3G = 3,
    APN_TYPE_UNKNOWN = 4,
};

constexpr bool isKnownNetwork(ApnType type) {
    return type != APN_TYPE_UNREACHABLE && type != APN_TYPE_UNKNOWN;
}

/// Who runs the network.
enum CarrierType {
    CARRIER_UNKNOWN = 0,
    CARRIER_CHINA_MOBILE = 1,
    CARRIER_CHINA_UNICOM = 2,
    CARRIER_CHINA_TELECOM = 3,
    CARRIER_CHINA_TIETONG = 4,
};
