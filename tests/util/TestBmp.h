/*
 * Builds small BMP files in memory for the tests, with a helper that overwrites single header
 * fields.
 */
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

/// Stores a little-endian 32-bit field.
inline void setBmpField(std::string& file, int offset, uint32_t value) {
    // A value of 300 is stored as 2C 01 00 00. An offset too near the end throws.
    for (int i = 0; i < 4; ++i) file.at(offset + i) = static_cast<char>(value >> 8 * i);
}

/// The picture as a plain 24-bit BMP file.
inline std::string bmpOf(const engine::Bitmap& picture) {
    constexpr uint32_t kHeaderSize = 54;
    std::string file = "BM" + std::string(kHeaderSize - 2, '\0');
    // Rows go bottom up and are padded to four bytes: five pixels take 15 bytes and one zero.
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const engine::Color4B pixel = picture.at(x, y);
            for (const uint8_t channel : {pixel.b, pixel.g, pixel.r}) file += static_cast<char>(channel);
        }
        while ((file.size() - kHeaderSize) % 4 != 0) file += '\0';
    }
    setBmpField(file, 2, file.size());
    setBmpField(file, 10, kHeaderSize);
    setBmpField(file, 14, 40);
    setBmpField(file, 18, picture.width());
    setBmpField(file, 22, picture.height());
    // Writes four bytes and so clears the depth at 28, which must therefore be set afterwards.
    setBmpField(file, 26, 1);
    setBmpField(file, 28, 24);
    return file;
}
