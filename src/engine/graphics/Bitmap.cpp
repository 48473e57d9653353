/*
 * Moves pictures between encoded files, SDL surfaces and a Bitmap's own RGBA pixels, and reshapes
 * them in memory. Decoding ends in toBitmap, which brings a surface to one pixel format, and
 * saving starts from asSurface, which lends the pixels without copying them. Failure shows as an
 * empty bitmap, no size or false. Cropping and halving return new bitmaps, while masking and edge
 * bleeding change the one they are called on.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/graphics/Sdl.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
constexpr std::size_t kRoomForHeaders = 65536;

bool fits(Size size) {
    return !size.isEmpty() && std::max(size.width, size.height) <= Bitmap::kMaxSide;
}

float bigEndianAt(std::string_view bytes, std::size_t offset) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<float>(value);
}

// The opacity at a point between pixel centres.
uint8_t smoothOpacity(const Bitmap& bitmap, float x, float y) {
    // Pixel centres lie at halves, so x = 1.5 becomes 1.0, exactly pixel 1. The clamp repeats the
    // edge pixels outwards and needs a bitmap that is not empty.
    x = std::clamp(x - 0.5f, 0.0f, bitmap.size().width - 1);
    y = std::clamp(y - 0.5f, 0.0f, bitmap.size().height - 1);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.width() - 1), bottom = std::min(top + 1, bitmap.height() - 1);
    const auto across = [&](int row) {
        return interpolate<float>(bitmap.at(left, row).a, bitmap.at(right, row).a, x - left);
    };
    return static_cast<uint8_t>(std::lround(interpolate(across(top), across(bottom), y - top)));
}

}  // namespace

Bitmap toBitmap(SDL_Surface* surface) {
    if (!surface || std::max(surface->w, surface->h) > Bitmap::kMaxSide) return {};
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    // Copies by pitch, since a surface may pad its rows and a Bitmap does not.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.data(), bitmap.pitch());
    return bitmap;
}

// The surface points into the bitmap's pixels, so the bitmap must outlive it and keep its storage.
SdlPtr<SDL_Surface> asSurface(const Bitmap& bitmap) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(bitmap.data()),
                                                                  bitmap.width(), bitmap.height(), 32,
                                                                  bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
}

Bitmap::Bitmap(int width, int height, Color4B fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::decode(std::string_view file) {
    // A PNG that claims too large a size is turned away before memory is spent on decoding it.
    // Other formats meet the limit in toBitmap, once decoded.
    if (const auto size = peekPngSize(file); file.empty() || (size && !fits(*size))) return {};
    const SdlPtr<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    return toBitmap(surface.get());
}

std::optional<Size> Bitmap::peekPngSize(std::string_view file) {
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so the width
    // starts at 16 and the height at 20.
    if (file.size() < 24 || !file.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
    return Size{bigEndianAt(file, 16), bigEndianAt(file, 20)};
}

bool Bitmap::save(const std::string& path) const {
    const auto surface = asSurface(*this);
    if (isEmpty() || !surface) return false;

    // The memory stream cannot grow, so the buffer starts at twice the raw size plus a margin:
    // 145536 bytes for 100 by 100 pixels.
    std::string file(2 * m_pixels.size() * sizeof(Color4B) + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const int status = path.ends_with(".jpg") ? IMG_SaveJPG_RW(surface.get(), stream, 0, kJpegQuality)
                                              : IMG_SavePNG_RW(surface.get(), stream, 0);
    // The position tells how much was written, so it must be read before the stream closes.
    file.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return status == 0 && files::write(path, file);
}

Bitmap Bitmap::cropped(const Rect& box) const {
    const Rect inside = box.intersection(Rect::of(size()));
    if (inside.isEmpty()) return {};
    // Fractions are cut off: x = 1.5 and width 2.5 copy two columns from column 1. Rounding down
    // both keeps the copy inside the source.
    const int left = static_cast<int>(inside.x), top = static_cast<int>(inside.y);
    Bitmap part(static_cast<int>(inside.width), static_cast<int>(inside.height));
    for (int y = 0; y < part.m_height; ++y) {
        std::copy_n(data() + (top + y) * m_width + left, part.m_width, part.data() + y * part.m_width);
    }
    return part;
}

Bitmap Bitmap::halved() const {
    // Odd sides round up, 5 to 3, and the last row or column then counts twice.
    Bitmap half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < half.m_height; ++y) {
        for (int x = 0; x < half.m_width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Color4B pixel =
                    at(std::min(2 * x + corner % 2, m_width - 1), std::min(2 * y + corner / 2, m_height - 1));
                // Weighting by opacity keeps clear pixels from tinting the result: one opaque red
                // pixel among three clear ones gives full red with opacity 255 / 4 = 63.
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                a += pixel.a;
            }
            if (a > 0) half.at(x, y) = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / 4)};
        }
    }
    return half;
}

void Bitmap::applyMask(const Bitmap& mask) {
    if (mask.isEmpty()) return;
    // Mask pixels per bitmap pixel. With a mask 2 wide over a bitmap 4 wide, the step is 0.5 and
    // column 1 samples at 0.75, a quarter of the way from the first mask pixel to the second.
    const float stepX = mask.size().width / size().width, stepY = mask.size().height / size().height;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            at(x, y).a =
                Color4B::multiply(at(x, y).a, smoothOpacity(mask, (x + 0.5f) * stepX, (y + 0.5f) * stepY));
        }
    }
}

void Bitmap::bleedEdges() {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).a != 0) continue;
            for (const Color4B neighbour :
                 {at(std::max(x - 1, 0), y), at(std::min(x + 1, m_width - 1), y), at(x, std::max(y - 1, 0)),
                  at(x, std::min(y + 1, m_height - 1))}) {
                // Opacity stays 0, so a pixel coloured here never passes its colour on, and the
                // bleed is one pixel wide. The last visible neighbour wins, in the order left,
                // right, above, below.
                if (neighbour.a != 0) at(x, y) = Color4B::of(neighbour.rgb(), 0);
            }
        }
    }
}

// An empty bitmap counts as opaque.
bool Bitmap::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](Color4B pixel) { return pixel.a == 255; });
}

}  // namespace engine
