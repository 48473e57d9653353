#pragma once

#include <arpa/inet.h>

#include <bit>
#include <string>

#include "net/tcp/NetTypes.h"

// Byte order and addresses, under the network library's own names.

constexpr bool CheckLocalMachineIsBigEndian() {
    return std::endian::native == std::endian::big;
}

inline uint16_t sdk_htons(uint16_t value) {
    return htons(value);
}

inline uint16_t sdk_ntohs(uint16_t value) {
    return ntohs(value);
}

inline uint32_t sdk_htonl(uint32_t value) {
    return htonl(value);
}

inline uint32_t sdk_ntohl(uint32_t value) {
    return ntohl(value);
}

/// The address that a dotted text stands for; 0 for any other text.
Ipv4Address sdk_inet_addr(const std::string& dotted);

/// Resolves the name into the address, unless that is set already. Threads may share the address.
void sdk_pelm_dns(const std::string& name, Ipv4Address& address);
