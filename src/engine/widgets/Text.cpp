/*
 * Keeps laid-out text in step with what it is made from: a setter that changes something stores it
 * and lays the block out anew, and drawing only paints the result. Such changes end in
 * contentChanged, which applies the natural size while the size follows the content. The line of
 * mixed texts and pictures measures its elements as they are added, so measuring and drawing just
 * walk the list.
 */
#include "engine/widgets/Text.h"

#include "engine/graphics/Painter.h"

namespace engine {

Text::Text(std::string text, TextStyle style) : m_text(std::move(text)), m_style(std::move(style)) {
    // During construction the virtual naturalSize resolves to Text's own, even when a derived
    // object is being built.
    typeset();
}

void Text::setString(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    typeset();
}

void Text::setStyle(TextStyle style) {
    m_style = std::move(style);
    typeset();
}

void Text::setTextColor(Color3B color) {
    m_style.color = color;
    typeset();
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
    m_style.hAlign = horizontal;
    m_style.vAlign = vertical;
    typeset();
}

void Text::setTextAreaSize(Size area) {
    m_area = area;
    typeset();
}

Size Text::naturalSize() const {
    const Size needed = m_block.size();
    // An area of 200 x 0 around text that needs 150 x 40 gives 200 x 40.
    return {m_area.width > 0 ? m_area.width : needed.width,
            m_area.height > 0 ? m_area.height : needed.height};
}

void Text::draw(Painter& painter) const {
    m_block.draw(painter, getContentBox());
}

void Text::typeset() {
    // The block must be replaced before contentChanged, which measures it through naturalSize.
    m_block = TextBlock(m_text, m_style, m_area.width);
    contentChanged();
}

void RichText::addText(const std::string& text, const Font& font, Color3B color) {
    const TextBlock block(text, {font, color});
    m_elements.push_back({block.size(), block, {}});
    m_text += text;
    contentChanged();
}

void RichText::addImage(const std::string& picture) {
    const Picture loaded = loadPicture(picture);
    m_elements.push_back({loaded.size(), {}, loaded});
    contentChanged();
}

void RichText::clear() {
    m_elements.clear();
    m_text.clear();
    contentChanged();
}

Size RichText::naturalSize() const {
    Size total;
    for (const Element& element : m_elements) {
        // Widths add up and the tallest element sets the height: 30 x 20 beside 50 x 40 gives 80 x
        // 40.
        total = {total.width + element.size.width, std::max(total.height, element.size.height)};
    }
    return total;
}

void RichText::draw(Painter& painter) const {
    float x = 0;
    for (const Element& element : m_elements) {
        const Rect box = Rect::of(element.size, {x, (getContentSize().height - element.size.height) / 2});
        // An element fills either its text or its picture and leaves the other default-made, so
        // both are drawn without asking which it is.
        element.text.draw(painter, box);
        painter.draw(element.picture, box);
        x += box.width;
    }
}

}  // namespace engine
