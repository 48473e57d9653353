#include "engine/graphics/TextBlock.h"

#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/graphics/Painter.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》”’…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《“‘(";
// Han characters sit this share of the font size below the middle of the font's own line.
constexpr float kOpticalLift = 0.05f;

// A space, or a character from 0x2000 up, allows a break on either side unless the punctuation
// lists forbid it.
bool mayBreakBetween(char32_t before, char32_t after) {
    const auto isLatin = [](char32_t character) { return character != U' ' && character < 0x2000; };
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
           !(isLatin(before) && isLatin(after));
}

template <class Align>
float shareOf(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1 of the spare room.
    return static_cast<float>(align) / 2;
}

}  // namespace

std::size_t charactersOnLine(std::u32string_view text, const Font& font, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i + 1;
        if (width <= 0) continue;
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        used += font.advanceOf(text[i]);
        // With advances of 10 and a width of 35, "ab cd" overflows at "c" and returns 3, the last
        // break. A space may overhang, and a word with no break before it is cut at `i`.
        if (used > width && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextBlock::TextBlock(std::string_view text, TextStyle style, float wrapWidth)
    : m_style(std::move(style)), m_lineHeight(m_style.font.lineHeight()) {
    std::u32string characters = toCodePoints(text);
    std::erase(characters, U'\r');
    std::u32string_view rest = characters;
    // Runs once even for empty text, which thus has the height of one line; a final newline adds
    // no further line.
    do {
        std::u32string_view line = rest.substr(0, charactersOnLine(rest, m_style.font, wrapWidth));
        rest.remove_prefix(line.size());
        if (line.ends_with(U'\n') || (line.ends_with(U' ') && !rest.empty())) line.remove_suffix(1);
        m_lines.push_back(m_style.font.render(toUtf8(line)));
        m_width = std::max(m_width, m_lines.back().size().width);
    } while (!rest.empty());
}

void TextBlock::draw(Painter& painter, const Rect& box) const {
    const float lift = static_cast<float>(m_style.font.size) * kOpticalLift;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Rect room = lineBox(i, box);
        const Size size = m_lines[i].size();
        const Point corner{room.x, std::round(room.centre().y - size.height / 2 + lift)};
        painter.draw(m_lines[i], Rect::of(size, corner), Color4B::of(m_style.color));
    }
}

Rect TextBlock::lastLineBox(const Rect& box) const {
    return m_lines.empty() ? Rect{} : lineBox(m_lines.size() - 1, box);
}

Rect TextBlock::lineBox(std::size_t line, const Rect& box) const {
    const float width = m_lines[line].size().width;
    // In a box of height 100 at y 0, two centred lines of 20 give a top of 70, so they start at y
    // 50 and 30.
    const float top = box.maxY() - (box.height - size().height) * shareOf(m_style.vAlign);
    return {box.x + (box.width - width) * shareOf(m_style.hAlign),
            top - m_lineHeight * static_cast<float>(line + 1), width, m_lineHeight};
}

}  // namespace engine
