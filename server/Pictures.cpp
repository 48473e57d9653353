#include "server/Pictures.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <vector>

namespace practice {
namespace {

constexpr int kSide = 96;

struct Rgb {
    uint8_t r, g, b;
};

// Backgrounds and faces, chosen by the user id.
constexpr std::array<Rgb, 6> kBackgrounds = {{{0x2e, 0x7d, 0x5b},
                                              {0x1f, 0x5f, 0x99},
                                              {0x9a, 0x3b, 0x3b},
                                              {0x6b, 0x4c, 0x9a},
                                              {0xb0, 0x7a, 0x1e},
                                              {0x3c, 0x6e, 0x71}}};
constexpr std::array<Rgb, 4> kFaces = {
    {{0xf6, 0xd7, 0xb8}, {0xe8, 0xc0, 0x9a}, {0xd9, 0xa8, 0x7e}, {0xf3, 0xe3, 0xd3}}};
constexpr Rgb kDark = {0x33, 0x29, 0x24};
// Hair tells apart the heads whose background and face agree, so that any 72 user ids in a row differ.
constexpr std::array<Rgb, 3> kHairs = {{kDark, {0x8a, 0x5a, 0x2b}, {0xb8, 0xb4, 0xae}}};

void putBig(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBig(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBig(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

bool inside(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

Rgb pixel(int px, int py, Rgb background, Rgb face, Rgb hair) {
    const double x = px + 0.5, y = py + 0.5;
    const double c = kSide / 2.0;
    if (inside(x, y, c - 16, c + 10, 5, 5) || inside(x, y, c + 16, c + 10, 5, 5)) return kDark;  // the eyes
    if (inside(x, y, c, c + 30, 10, 4) && y > c + 30) return kDark;                              // the smile
    if (inside(x, y, c, c - 18, 38, 22) && y < c - 4) return hair;                               // the hair
    if (inside(x, y, c, c + 8, 34, 38)) return face;
    return background;
}

}  // namespace

std::string headPicture(uint32_t uin) {
    const Rgb background = kBackgrounds[uin % kBackgrounds.size()];
    const Rgb face = kFaces[uin / kBackgrounds.size() % kFaces.size()];
    const Rgb hair = kHairs[uin / (kBackgrounds.size() * kFaces.size()) % kHairs.size()];

    std::string rows;
    for (int y = 0; y < kSide; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < kSide; ++x) {
            const Rgb colour = pixel(x, y, background, face, hair);
            rows += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
        }
    }
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(packedSize);

    std::string header;
    putBig(header, kSide);
    putBig(header, kSide);
    header += {8, 2, 0, 0, 0};  // eight bits of red, green and blue; no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace practice
