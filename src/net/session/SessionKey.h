#pragma once

#include <cstdint>
#include <string>

#include "util/CCrypt.h"

/// The key under which the login answer carries the session key: the user id in decimal, padded with zero
/// bytes. The game server seals the session key with it, and the client opens it.
inline std::string sessionKeySeal(uint32_t uin) {
    std::string key = std::to_string(uin);
    key.resize(CCrypt::kKeySize, '\0');
    return key;
}
