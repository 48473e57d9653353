#include "util/jpeg/Encoder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "util/jpeg/Writer.h"

namespace jpeg {
namespace {

using Band = std::array<std::string_view, kUnitSide>;
using Components = std::array<Unit<float>, kComponentTables.size()>;

/// Eight rows from `top` down. Below the picture its last row repeats.
Band load8line_form_sensor(const Bmp& picture, int top) {
    Band band;
    for (int y = 0; y < kUnitSide; ++y) band[y] = picture.row(std::min(top + y, picture.height - 1));
    return band;
}

/// Y, Cb and Cr of eight columns from `left` on, each centred on zero. Past `width` the last column repeats.
Components load_data_units_from_RGB_buffer(const Band& band, int left, int width) {
    Components units;
    auto& [y, cb, cr] = units;
    for (int i = 0; i < kUnitSize; ++i) {
        const int column = std::min(left + i % kUnitSide, width - 1);
        const std::string_view pixel = band[i / kUnitSide].substr(column * Bmp::kBytesPerPixel);
        const uint8_t blue = pixel[0], green = pixel[1], red = pixel[2];
        y[i] = static_cast<float>(((19595 * red + 38470 * green + 7471 * blue) >> 16) - 128);
        cb[i] = static_cast<float>((-11058 * red - 21708 * green + 32768 * blue) >> 16);
        cr[i] = static_cast<float>((32768 * red - 27438 * green - 5328 * blue) >> 16);
    }
    return units;
}

/// The DCT of one row or column, in the factorisation of Arai, Agui and Nakajima. Each result keeps a scale
/// of its own, which quantizing takes out.
void transformLine(Unit<float>& unit, int first, int stride) {
    // Cosines of sixteenths of pi.
    constexpr float kCos2 = 0.923879533f, kCos4 = 0.707106781f, kCos6 = 0.382683432f;
    const auto at = [&](int index) -> float& { return unit[first + index * stride]; };

    float sums[kUnitSide / 2], differences[kUnitSide / 2];
    for (int i = 0; i < kUnitSide / 2; ++i) {
        sums[i] = at(i) + at(kUnitSide - 1 - i);
        differences[i] = at(i) - at(kUnitSide - 1 - i);
    }

    const float outer = sums[0] + sums[3], inner = sums[1] + sums[2], slope = sums[0] - sums[3];
    const float bend = (sums[1] - sums[2] + slope) * kCos4;
    at(0) = outer + inner;
    at(4) = outer - inner;
    at(2) = slope + bend;
    at(6) = slope - bend;

    const float high = differences[0] + differences[1], low = differences[2] + differences[3];
    const float middle = (differences[1] + differences[2]) * kCos4;
    const float shared = (low - high) * kCos6;
    const float turnedHigh = high * (kCos2 + kCos6) + shared, turnedLow = low * (kCos2 - kCos6) + shared;
    at(1) = differences[0] + middle + turnedHigh;
    at(7) = differences[0] + middle - turnedHigh;
    at(5) = differences[0] - middle + turnedLow;
    at(3) = differences[0] - middle - turnedLow;
}

/// Halves go up: the bias makes every coefficient positive before it is cut off.
int rounded(float coefficient) {
    constexpr int kBias = 16384;
    return static_cast<int>(coefficient + (kBias + 0.5)) - kBias;
}

/// The unit's coefficients, in zigzag order.
Unit<int> fdct_and_quantization(Unit<float> unit, const CodingTables& tables) {
    for (int row = 0; row < kUnitSide; ++row) transformLine(unit, row * kUnitSide, 1);
    for (int column = 0; column < kUnitSide; ++column) transformLine(unit, column, kUnitSide);

    const Unit<uint8_t>& zigzag = init_all().zigzag;
    Unit<int> coefficients;
    std::transform(zigzag.begin(), zigzag.end(), coefficients.begin(),
                   [&](int place) { return rounded(unit[place] * tables.reciprocals[place]); });
    return coefficients;
}

/// The code for the run of zeros and the value's size in bits, then the value: one less if it is negative.
void writeValue(Writer& out, const HuffmanTable& table, int zerosBefore, int value) {
    const int size = static_cast<int>(std::bit_width(static_cast<unsigned>(std::abs(value))));
    out.writebits(table.codes[zerosBefore << 4 | size]);
    out.writebits({static_cast<uint16_t>(value < 0 ? value - 1 : value), size});
}

void process_DU(Writer& out, const Unit<float>& unit, const CodingTables& tables, int& previousDc) {
    const Unit<int> coefficients = fdct_and_quantization(unit, tables);
    writeValue(out, tables.dc, 0, coefficients[0] - previousDc);
    previousDc = coefficients[0];

    int zeros = 0;
    for (int step = 1; step < kUnitSize; ++step) {
        if (coefficients[step] == 0) {
            ++zeros;
            continue;
        }
        for (; zeros >= 16; zeros -= 16) out.writebits(tables.ac.codes[kSixteenZeros]);
        writeValue(out, tables.ac, zeros, coefficients[step]);
        zeros = 0;
    }
    if (zeros > 0) out.writebits(tables.ac.codes[kEndOfBlock]);
}

}  // namespace

std::string encoder(const Bmp& picture) {
    Writer out;
    out.write_APP0info();
    out.write_DQTinfo();
    out.write_SOF0info(picture.width, picture.height);
    out.write_DHTinfo();
    out.write_SOSinfo();

    std::array<int, kComponentTables.size()> previousDc{};
    for (int top = 0; top < picture.height; top += kUnitSide) {
        const Band band = load8line_form_sensor(picture, top);
        for (int left = 0; left < picture.width; left += kUnitSide) {
            const Components units = load_data_units_from_RGB_buffer(band, left, picture.width);
            for (std::size_t i = 0; i < units.size(); ++i)
                process_DU(out, units[i], init_all().byId[kComponentTables[i]], previousDc[i]);
        }
    }
    return out.finish();
}

}  // namespace jpeg
