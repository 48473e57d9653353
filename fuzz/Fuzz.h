#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

/// Each target defines this: it runs one input, and returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

/// Makes a broken promise a finding.
inline void check(bool holds, const char* promise) {
    if (holds) return;
    std::printf("broken: %s\n", promise);
    std::fflush(stdout);
    std::abort();
}

/// Hands an input out in pieces. Past its end the pieces are short, and the bytes 0.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    std::string_view take(std::size_t count) {
        const std::string_view piece = m_rest.substr(0, count);
        m_rest.remove_prefix(piece.size());
        return piece;
    }
    uint8_t takeByte() { return m_rest.empty() ? 0 : static_cast<uint8_t>(take(1).front()); }
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};
