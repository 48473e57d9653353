#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A label. Its text is aligned within its box, and is not cut where it does not fit.
class Text : public Widget {
public:
    explicit Text(std::string text = "", TextStyle style = {});

    void setString(std::string text);
    const std::string& getString() const { return m_text; }

    void setStyle(TextStyle style);
    const TextStyle& getStyle() const { return m_style; }
    const Font& getFont() const { return m_style.font; }
    void setTextColor(Color3B color);
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// Lines wrap at the area's width. While the size follows the content it is the area's;
    /// a side of 0 is as long as the text needs.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return m_area; }

protected:
    Widget* copy() const override { return new Text(*this); }
    Size naturalSize() const override;
    void draw(Painter& painter) const override;

private:
    void typeset();

    std::string m_text;
    TextStyle m_style;
    Size m_area;
    TextBlock m_block;
};

/// One line of texts and pictures side by side, from the left and centred in height.
class RichText : public Widget {
public:
    void addText(const std::string& text, const Font& font, Color3B color);
    void addImage(const std::string& picture);
    void clear();
    /// The texts, without the pictures.
    const std::string& getString() const { return m_text; }

protected:
    Widget* copy() const override { return new RichText(*this); }
    Size naturalSize() const override;
    void draw(Painter& painter) const override;

private:
    struct Element {
        Size size;
        TextBlock text;
        Picture picture;
    };

    std::vector<Element> m_elements;
    std::string m_text;
};

}  // namespace engine
