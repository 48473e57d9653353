#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Picture.h"

namespace engine {

/// A typeface at a size in design units. The name stands for the resource "fonts/<name>.ttc";
/// a name that has no such file gets "sans".
struct Font {
    std::string name = "sans";
    int size = 24;

    bool operator==(const Font&) const = default;

    /// One line of text in white, to be tinted. Empty for an empty text.
    Picture render(std::string_view line) const;
    /// The width of what `render` gives.
    float widthOf(std::string_view line) const { return render(line).size().width; }
    /// How far the character moves the pen.
    float advanceOf(char32_t character) const;
    /// The distance from one line to the next.
    float lineHeight() const;
};

}  // namespace engine
