#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The MD5 digest of RFC 1321. It names cached files, and protects nothing.

using MD5Digest = std::array<uint8_t, 16>;

/// A digest in the making.
struct MD5_CTX {
    static constexpr std::size_t kBlockSize = 64;

    uint64_t bitCount = 0;
    std::array<uint32_t, 4> state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<uint8_t, kBlockSize> buffer{};
};

void MD5Init(MD5_CTX& context);
void MD5Update(MD5_CTX& context, std::span<const uint8_t> data);
MD5Digest MD5Final(MD5_CTX& context);

/// Two lower-case digits a byte.
std::string bytesToHexString(std::span<const uint8_t> data);

/// The digest of the text, as 32 lower-case hex digits.
std::string MD5Run(std::string_view text);
