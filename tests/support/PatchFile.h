/*
 * Builds a BSDIFF40 patch in memory from plain control, diff and extra data. A test joins entries
 * from `step` into the control block, and `file` compresses the three blocks and puts the header
 * before them.
 */
#pragma once

#include <bzlib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

/// Makes delta patches, sound or not. The program links BZip2::BZip2.
namespace patch {

// Eight bytes, lowest first, with the sign in the top bit instead of two's complement: -5 is 05,
// six zero bytes, then 80.
inline std::string number(int64_t value) {
    const uint64_t bits = std::abs(value) | uint64_t{value < 0} << 63;
    std::string bytes;
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(bits >> shift);
    return bytes;
}

/// One entry of the control block.
inline std::string step(int64_t diffLength, int64_t extraLength, int64_t move) {
    return number(diffLength) + number(extraLength) + number(move);
}

inline std::string compress(std::string plain) {
    unsigned size = plain.size() + plain.size() / 100 + 600;  // bzip2's own bound
    std::string packed(size, '\0');
    // `size` goes in as the room available and comes out as the packed length.
    if (BZ2_bzBuffToBuffCompress(packed.data(), &size, plain.data(), plain.size(), 1, 0, 0) != BZ_OK)
        throw std::runtime_error("cannot compress");
    return packed.substr(0, size);
}

inline std::string file(int64_t newSize, const std::string& steps, const std::string& diff,
                        const std::string& extra) {
    const std::string first = compress(steps), second = compress(diff);
    // The header is 32 bytes. The extra block has no length there, and `newSize` is written
    // unchecked.
    return "BSDIFF40" + number(first.size()) + number(second.size()) + number(newSize) + first + second +
           compress(extra);
}

}  // namespace patch
