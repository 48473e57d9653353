/*
 * Clips boxes, and bounds and inverts affine maps; boxes that do not meet give an empty one.
 */
#include "engine/base/Geometry.h"

#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::bounds(const Rect& box) const {
    const Point corner = apply(box.origin());
    const Point along = xAxis * box.width;
    const Point up = yAxis * box.height;
    // Edges that point left or down pull the corner with them. A quarter turn of a 4 by 2 box at
    // the origin has up = (-2, 0), so the result starts at x = -2 and is 2 wide and 4 high.
    return {corner.x + std::min(0.0f, along.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, along.y) + std::min(0.0f, up.y), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float area = determinant();
    if (area == 0) return std::nullopt;
    Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // Works while back.origin is still zero: scale 2 with origin 10 gives scale 0.5 with origin
    // -5.
    back.origin = back.applyToVector(origin) * -1;
    return back;
}

}  // namespace engine
