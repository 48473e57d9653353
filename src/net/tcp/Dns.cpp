/*
 * Asks the system resolver for IPv4 stream addresses and keeps the first entry of the list,
 * already in network byte order.
 */
#include "net/tcp/Dns.h"

#include <netdb.h>
#include <netinet/in.h>

Ipv4Address sdk_dns(const std::string& name) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return 0;
    const Ipv4Address address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return address;
}
