#pragma once

#include <string>

#include "net/tcp/NetTypes.h"

/// The first IPv4 address of a host name or of a dotted address; 0 when it has none. It blocks while it asks.
Ipv4Address sdk_dns(const std::string& name);
