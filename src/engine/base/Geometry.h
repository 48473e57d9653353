#pragma once

#include <algorithm>
#include <optional>

// Plane geometry in design units. The origin is bottom left and y points up, unless a name says otherwise.
namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
};

inline constexpr Point kAnchorCentre{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    Point centre() const { return {width / 2, height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Size size, Point origin = {}) { return {origin.x, origin.y, size.width, size.height}; }

    bool operator==(const Rect&) const = default;
    Point origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Point centre() const { return origin() + size().centre(); }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool isEmpty() const { return size().isEmpty(); }
    bool contains(Point p) const {
        return !isEmpty() && p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY();
    }
    Rect intersection(const Rect& other) const;
};

/// An affine map: (x, y) goes to origin + x * xAxis + y * yAxis.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Takes the unit square onto the box.
    static Transform onto(const Rect& box) { return {{box.width, 0}, {0, box.height}, box.origin()}; }

    bool operator==(const Transform&) const = default;
    Point applyToVector(Point v) const { return xAxis * v.x + yAxis * v.y; }
    Point apply(Point p) const { return origin + applyToVector(p); }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& box) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// None for a map that flattens the plane.
    std::optional<Transform> inverse() const;
};

/// The value `share` of the way from one to the other; exactly `to` at 1.
template <class T>
T interpolate(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

}  // namespace engine
