#pragma once

#include <optional>
#include <string_view>

namespace jpeg {

/// A view of the pixels in a BMP file: three bytes each, blue first.
struct Bmp {
    static constexpr int kBytesPerPixel = 3;

    int width = 0;
    int height = 0;
    /// As stored: from the bottom up, each padded to a multiple of four bytes.
    std::string_view rows;

    std::size_t rowSize() const { return (width * kBytesPerPixel + 3) & ~3; }
    /// Counted from the top.
    std::string_view row(int y) const { return rows.substr((height - 1 - y) * rowSize(), rowSize()); }
};

/// Nothing unless the file is a whole, uncompressed, bottom-up, 24-bit BMP with the plain 54-byte header.
std::optional<Bmp> loadbmpfromdata(std::string_view file);

}  // namespace jpeg
