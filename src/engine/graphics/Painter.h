#pragma once

#include <vector>

#include "engine/graphics/Picture.h"

namespace engine {

/// One picture, or one patch of plain colour, as it lies in the world.
struct Quad {
    Picture picture;      ///< empty for plain colour
    Transform placement;  ///< takes the unit square to the world
    Color4B color;
    Rect clip;
    float magnification;  ///< world units for one of the picture's; it chooses how fine a texture is used

    bool operator==(const Quad&) const = default;
    /// The box of the world that it covers, inside its clip.
    Rect bounds() const { return placement.bounds({0, 0, 1, 1}).intersection(clip); }
};

/// A whole screen, back to front. Two equal lists paint the same pixels.
struct DrawList {
    Size world;
    std::vector<Quad> quads;

    bool operator==(const DrawList&) const = default;
};

/// What a node draws with, in its own coordinates. It only records quads; the display paints them.
class Painter {
public:
    explicit Painter(DrawList& list) : m_list(&list), m_clip(Rect::of(list.world)) {}

    /// A painter for a space inside this one, whose drawing is tinted.
    Painter nested(const Transform& toParent, Color4B tint = {}) const;
    /// A painter that draws nothing outside the box.
    Painter clippedTo(const Rect& box) const;

    void fill(const Rect& box, Color4B color);
    void draw(const Picture& picture, const Rect& box, Color4B tint = {});
    /// Stretches only the middle of the picture, and keeps a border of that width in shape.
    void drawSliced(const Picture& picture, const Rect& box, float border, Color4B tint = {});

private:
    void add(const Picture& picture, const Rect& box, Color4B color, float stretch);

    DrawList* m_list;
    Transform m_toWorld;
    Color4B m_tint;
    Rect m_clip;
};

}  // namespace engine
