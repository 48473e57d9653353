#include "util/jpeg/Tables.h"

#include <algorithm>
#include <numeric>

namespace jpeg {
namespace {

/// The quantizers are this many per cent of the standard's, which makes the picture finer.
constexpr int kQuantizerPercent = 50;

constexpr double kDctScales[kUnitSide] = {1.0, 1.387039845, 1.306562965, 1.175875602,
                                          1.0, 0.785694958, 0.5411961,   0.275899379};

/// The standard's example tables for one kind of component.
struct Example {
    Unit<uint8_t> quantizers;
    HuffmanTable::Counts dcCounts;
    HuffmanTable::Counts acCounts;
    /// Those with codes under 16 bits. The others follow in ascending order.
    std::vector<uint8_t> frequentAcSymbols;
};

// clang-format off
Example luminanceExample() {
    return {{16, 11, 10, 16,  24,  40,  51,  61,
             12, 12, 14, 19,  26,  58,  60,  55,
             14, 13, 16, 24,  40,  57,  69,  56,
             14, 17, 22, 29,  51,  87,  80,  62,
             18, 22, 37, 56,  68, 109, 103,  77,
             24, 35, 55, 64,  81, 104, 113,  92,
             49, 64, 78, 87, 103, 121, 120, 101,
             72, 92, 95, 98, 112, 100, 103,  99},
            {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
            {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125},
            {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
             0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52,
             0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72, 0x82}};
}

Example chrominanceExample() {
    return {{17, 18, 24, 47, 99, 99, 99, 99,
             18, 21, 26, 66, 99, 99, 99, 99,
             24, 26, 56, 99, 99, 99, 99, 99,
             47, 66, 99, 99, 99, 99, 99, 99,
             99, 99, 99, 99, 99, 99, 99, 99,
             99, 99, 99, 99, 99, 99, 99, 99,
             99, 99, 99, 99, 99, 99, 99, 99,
             99, 99, 99, 99, 99, 99, 99, 99},
            {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
            {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 119},
            {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
             0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33,
             0x52, 0xF0, 0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1}};
}
// clang-format on

constexpr int kLargestDcSize = 11;
constexpr int kLargestAcSize = 10;

/// Diagonal by diagonal: up the even ones, and down the odd.
Unit<uint8_t> zigzagOrder() {
    const auto rank = [](int place) {
        const int row = place / kUnitSide, diagonal = row + place % kUnitSide;
        return std::pair(diagonal, diagonal % 2 ? row : -row);
    };
    Unit<uint8_t> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int left, int right) { return rank(left) < rank(right); });
    return order;
}

void set_DQTinfo(CodingTables& tables, const Example& example) {
    for (int i = 0; i < kUnitSize; ++i) {
        const int scaled = (example.quantizers[i] * kQuantizerPercent + 50) / 100;
        tables.quantizers[i] = static_cast<uint8_t>(std::clamp(scaled, 1, 255));
    }
}

void prepare_quant_tables(CodingTables& tables) {
    for (int i = 0; i < kUnitSize; ++i) {
        const double scale = kDctScales[i / kUnitSide] * kDctScales[i % kUnitSide] * kUnitSide;
        tables.reciprocals[i] = static_cast<float>(1 / (tables.quantizers[i] * scale));
    }
}

void set_DHTinfo(CodingTables& tables, const Example& example) {
    tables.dc.counts = example.dcCounts;
    for (uint8_t size = 0; size <= kLargestDcSize; ++size) tables.dc.symbols.push_back(size);

    tables.ac.counts = example.acCounts;
    const std::vector<uint8_t>& frequent = example.frequentAcSymbols;
    tables.ac.symbols = frequent;
    for (int symbol = 0; symbol <= UINT8_MAX; ++symbol) {
        const int size = symbol & 0x0F;
        if (size >= 1 && size <= kLargestAcSize && std::count(frequent.begin(), frequent.end(), symbol) == 0)
            tables.ac.symbols.push_back(static_cast<uint8_t>(symbol));
    }
}

/// Codes count upward, and gain a zero bit with each longer length.
void compute_Huffman_table(HuffmanTable& table) {
    auto symbol = table.symbols.begin();
    Bits code;
    for (const int count : table.counts) {
        code = {static_cast<uint16_t>(code.value << 1), code.length + 1};
        for (int i = 0; i < count; ++i, ++code.value) table.codes[*symbol++] = code;
    }
}

void init_Huffman_tables(CodingTables& tables) {
    compute_Huffman_table(tables.dc);
    compute_Huffman_table(tables.ac);
}

CodingTables prepared(const Example& example) {
    CodingTables tables;
    set_DQTinfo(tables, example);
    prepare_quant_tables(tables);
    set_DHTinfo(tables, example);
    init_Huffman_tables(tables);
    return tables;
}

}  // namespace

const Tables& init_all() {
    static const Tables tables{zigzagOrder(), {prepared(luminanceExample()), prepared(chrominanceExample())}};
    return tables;
}

}  // namespace jpeg
