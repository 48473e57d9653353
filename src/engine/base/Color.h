#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    bool operator==(const Color3B&) const = default;
};

/// A colour and its opacity, in the order in which bitmaps store them. The colour is not premultiplied.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color4B of(Color3B color, uint8_t opacity = 255) {
        return {color.r, color.g, color.b, opacity};
    }
    static constexpr uint8_t multiply(uint8_t one, uint8_t other) { return (one * other + 127) / 255; }

    bool operator==(const Color4B&) const = default;
    Color3B rgb() const { return {r, g, b}; }
    Color4B operator*(Color4B tint) const {
        return {multiply(r, tint.r), multiply(g, tint.g), multiply(b, tint.b), multiply(a, tint.a)};
    }
};

inline constexpr Color4B kTransparent{0, 0, 0, 0};
/// The tint of a control that is not bright and has no picture of its own for that.
inline constexpr Color4B kDimmed{140, 140, 140, 255};

}  // namespace engine
