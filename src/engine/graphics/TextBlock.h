#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Font.h"

namespace engine {

class Painter;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    Font font;
    Color3B color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Centre;
};

/// How many characters from the start of the text go on a line of that width: at least one, up to and
/// including a newline. Latin words stay whole, and no line starts with a closing punctuation mark.
std::size_t charactersOnLine(std::u32string_view text, const Font& font, float width);

/// Text broken into lines and ready to be drawn.
class TextBlock {
public:
    TextBlock() = default;
    /// With a `wrapWidth` of 0, lines end only at newlines.
    TextBlock(std::string_view text, TextStyle style, float wrapWidth = 0);

    Size size() const { return {m_width, m_lineHeight * static_cast<float>(m_lines.size())}; }
    void draw(Painter& painter, const Rect& box) const;
    /// The room that the last line takes when the text is drawn in the box.
    Rect lastLineBox(const Rect& box) const;

private:
    Rect lineBox(std::size_t line, const Rect& box) const;

    TextStyle m_style;
    std::vector<Picture> m_lines;
    float m_width = 0;
    float m_lineHeight = 0;
};

}  // namespace engine
