#include "engine/graphics/Painter.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// The edges of the three bands along one side.
std::array<float, 4> bandEdges(float length, float border) {
    return {0, border, length - border, length};
}

}  // namespace

Painter Painter::nested(const Transform& toParent, Color4B tint) const {
    Painter inner = *this;
    inner.m_toWorld = m_toWorld * toParent;
    inner.m_tint = m_tint * tint;
    return inner;
}

Painter Painter::clippedTo(const Rect& box) const {
    Painter inner = *this;
    inner.m_clip = m_clip.intersection(m_toWorld.bounds(box));
    return inner;
}

void Painter::fill(const Rect& box, Color4B color) {
    add({}, box, color, 1);
}

void Painter::draw(const Picture& picture, const Rect& box, Color4B tint) {
    if (picture)
        add(picture, box, tint,
            std::max(box.width / picture.size().width, box.height / picture.size().height));
}

void Painter::drawSliced(const Picture& picture, const Rect& box, float border, Color4B tint) {
    const Size size = picture.size();
    const float widest = std::floor(std::min(size.width, size.height) / 2) - 1;  // leaves a middle to stretch
    if (border <= 0 || widest <= 0 || box.size() == size) return draw(picture, box, tint);

    // Ends as high as the picture, as on a pill, grow with the box. A box too small for the corners shrinks
    // them.
    const float growth = 2 * border >= size.height ? box.height / size.height : 1;
    border = std::min(border, widest);
    const float shown = std::min({border * growth, box.width / 2, box.height / 2});
    const auto fromX = bandEdges(size.width, border), fromY = bandEdges(size.height, border);
    const auto toX = bandEdges(box.width, shown), toY = bandEdges(box.height, shown);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]};
            const Rect place{box.x + toX[column], box.maxY() - toY[row + 1], toX[column + 1] - toX[column],
                             toY[row + 1] - toY[row]};
            // All nine are as fine as the corners, or the border would change its look along the way.
            add(picture.cut(cell), place, tint, shown / border);
        }
    }
}

void Painter::add(const Picture& picture, const Rect& box, Color4B color, float stretch) {
    color = color * m_tint;
    if (color.a == 0 || m_toWorld.bounds(box).intersection(m_clip).isEmpty()) return;
    m_list->quads.push_back({picture, m_toWorld * Transform::onto(box), color, m_clip,
                             stretch * std::sqrt(std::abs(m_toWorld.determinant()))});
}

}  // namespace engine
