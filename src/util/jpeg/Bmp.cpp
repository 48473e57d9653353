#include "util/jpeg/Bmp.h"

#include <cstdint>

#include "engine/graphics/Bitmap.h"

namespace jpeg {
namespace {

constexpr std::size_t kHeaderSize = 54;

/// A little-endian number in the header.
struct Field {
    int offset;
    int size;
};
constexpr Field kFileSize{2, 4}, kPixelOffset{10, 4}, kInfoSize{14, 4}, kWidth{18, 4}, kHeight{22, 4},
    kBitsPerPixel{28, 2}, kCompression{30, 4}, kImageSize{34, 4};

constexpr struct {
    Field field;
    uint32_t value;
} kFixedFields[] = {{kPixelOffset, kHeaderSize}, {kInfoSize, 40}, {kBitsPerPixel, 24}, {kCompression, 0}};

uint32_t read(std::string_view file, Field field) {
    uint32_t value = 0;
    for (int i = 0; i < field.size; ++i)
        value |= uint32_t{static_cast<uint8_t>(file[field.offset + i])} << 8 * i;
    return value;
}

// The negative height of a top-down file reads as a huge one.
bool isUsableSide(uint32_t pixels) {
    return pixels > 0 && pixels <= engine::Bitmap::kMaxSide;
}

}  // namespace

std::optional<Bmp> loadbmpfromdata(std::string_view file) {
    if (file.size() < kHeaderSize || !file.starts_with("BM")) return std::nullopt;
    for (const auto& [field, value] : kFixedFields) {
        if (read(file, field) != value) return std::nullopt;
    }
    const uint32_t width = read(file, kWidth), height = read(file, kHeight);
    if (!isUsableSide(width) || !isUsableSide(height)) return std::nullopt;

    const Bmp bmp{static_cast<int>(width), static_cast<int>(height), file.substr(kHeaderSize)};
    const bool isWhole = read(file, kFileSize) <= file.size() && read(file, kImageSize) <= bmp.rows.size() &&
                         bmp.rowSize() * height <= bmp.rows.size();
    return isWhole ? std::optional(bmp) : std::nullopt;
}

}  // namespace jpeg
