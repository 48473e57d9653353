#include "engine/widgets/Button.h"

#include "engine/graphics/Painter.h"

namespace engine {
namespace {

constexpr Color4B kPressedTint{205, 205, 205, 255};
constexpr Color4B kDisabledTitleTint{255, 255, 255, 140};

}  // namespace

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTexture(normal);
    setPressedPicture(loadPicture(pressed));
    setDisabledPicture(loadPicture(disabled));
}

void Button::setTitle(std::string title) {
    m_title = std::move(title);
    m_titleBlock = TextBlock(m_title, m_titleStyle);
}

void Button::setTitleStyle(TextStyle style) {
    m_titleStyle = std::move(style);
    setTitle(m_title);
}

void Button::draw(Painter& painter) const {
    drawFace(painter);
    drawTitle(painter);
}

void Button::drawFace(Painter& painter) const {
    if (isBright() && !looksPressed()) return drawOverBox(painter, getPicture());
    const Picture& own = isBright() ? m_pressedPicture : m_disabledPicture;
    if (own) return drawOverBox(painter, own);
    drawOverBox(painter, getPicture(), isBright() ? kPressedTint : kDimmed);
}

void Button::drawTitle(Painter& painter) const {
    Painter tinted = painter.nested({}, isBright() ? Color4B{} : kDisabledTitleTint);
    m_titleBlock.draw(tinted, getContentBox());
}

void CheckBox::draw(Painter& painter) const {
    if (m_selected && m_selectedPicture) {
        drawOverBox(painter, m_selectedPicture, isBright() ? Color4B{} : kDimmed);
    } else {
        drawFace(painter);
    }
    drawTitle(painter);
}

void CheckBox::onTapped() {
    m_selected = !m_selected;
    notify(m_checkCallback, m_selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

}  // namespace engine
