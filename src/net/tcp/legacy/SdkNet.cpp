/*
 * Parses dotted addresses and resolves names under one lock, so a thread that waited finds a
 * shared address already set.
 */
#include "net/tcp/legacy/SdkNet.h"

#include <mutex>

#include "net/tcp/Dns.h"

Ipv4Address sdk_inet_addr(const std::string& dotted) {
    in_addr address{};
    return ::inet_pton(AF_INET, dotted.c_str(), &address) == 1 ? address.s_addr : 0;
}

void sdk_pelm_dns(const std::string& name, Ipv4Address& address) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (address == 0) address = sdk_dns(name);
}
