#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// A baseline JPEG encoder. Its tables are the examples in Annex K of the standard, ITU-T T.81.
namespace jpeg {

constexpr int kUnitSide = 8;
constexpr int kUnitSize = kUnitSide * kUnitSide;

/// The 8 x 8 values of a data unit, row by row unless they are said to be in zigzag order.
template <class T>
using Unit = std::array<T, kUnitSize>;

// An AC symbol is a run of zeros in its high four bits, and the next value's size in the low four.
constexpr uint8_t kEndOfBlock = 0x00;
constexpr uint8_t kSixteenZeros = 0xF0;

/// The low `length` bits of `value`.
struct Bits {
    uint16_t value = 0;
    int length = 0;
};

struct HuffmanTable {
    using Counts = std::array<uint8_t, 16>;

    Counts counts;                 ///< how many codes have 1 bit, 2 bits, and so on
    std::vector<uint8_t> symbols;  ///< in the order of their codes
    std::array<Bits, 256> codes;   ///< by symbol
};

/// What one kind of component is coded with.
struct CodingTables {
    Unit<uint8_t> quantizers;
    /// Multiplying by these quantizes a coefficient, and takes out the scale that the fast DCT leaves in it.
    Unit<float> reciprocals;
    HuffmanTable dc;
    HuffmanTable ac;
};

enum TableId : uint8_t { kLuminance, kChrominance };

struct Tables {
    /// Where each step of the zigzag lies in a unit.
    Unit<uint8_t> zigzag;
    std::array<CodingTables, 2> byId;
};

/// The tables, which are prepared at the first call.
const Tables& init_all();

}  // namespace jpeg
