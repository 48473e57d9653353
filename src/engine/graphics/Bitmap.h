#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top left.
class Bitmap {
public:
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Color4B fill = kTransparent);

    /// The picture in the bytes of a PNG, JPEG or other picture file; empty when they hold none.
    static Bitmap decode(std::string_view file);
    /// The size that the head of a PNG file gives, without decoding it.
    static std::optional<Size> peekPngSize(std::string_view file);
    /// Writes a JPEG when the path ends in ".jpg", and otherwise a PNG.
    bool save(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool isEmpty() const { return m_pixels.empty(); }
    int pitch() const { return m_width * static_cast<int>(sizeof(Color4B)); }
    Color4B* data() { return m_pixels.data(); }
    const Color4B* data() const { return m_pixels.data(); }
    Color4B& at(int x, int y) { return m_pixels[y * m_width + x]; }
    Color4B at(int x, int y) const { return m_pixels[y * m_width + x]; }

    /// The part inside the box, which is measured from the top left.
    Bitmap cropped(const Rect& box) const;
    Bitmap halved() const;
    /// Lets the opacity of the mask, stretched over this bitmap, shape it.
    void applyMask(const Bitmap& mask);
    /// Gives clear pixels the colour of a visible neighbour, so that smooth scaling draws no dark rim.
    void bleedEdges();
    bool isOpaque() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4B> m_pixels;
};

}  // namespace engine
