#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widgets/ImageView.h"

namespace engine {

/// A picture for each of normal, pressed and disabled, under an optional title. A state that has no
/// picture of its own shows the normal one darkened.
class Button : public ImageView {
public:
    Button() { setTouchEnabled(true); }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void setPressedPicture(Picture picture) { m_pressedPicture = std::move(picture); }
    void setDisabledPicture(Picture picture) { m_disabledPicture = std::move(picture); }

    void setTitle(std::string title);
    const std::string& getTitle() const { return m_title; }
    void setTitleStyle(TextStyle style);
    const TextStyle& getTitleStyle() const { return m_titleStyle; }

protected:
    Widget* copy() const override { return new Button(*this); }
    void draw(Painter& painter) const override;
    void drawFace(Painter& painter) const;
    void drawTitle(Painter& painter) const;

private:
    Picture m_pressedPicture;
    Picture m_disabledPicture;
    std::string m_title;
    TextStyle m_titleStyle{.hAlign = HAlign::Centre};
    TextBlock m_titleBlock;
};

enum class CheckBoxEventType { Selected, Unselected };

/// A button that a tap turns on and off. While it is on, it shows its selected picture instead.
class CheckBox : public Button {
public:
    using Callback = std::function<void(Ref* sender, CheckBoxEventType type)>;

    void setSelectedPicture(Picture picture) { m_selectedPicture = std::move(picture); }
    /// Reports nothing: only a tap does.
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }
    void setCheckCallback(Callback callback) { m_checkCallback = std::move(callback); }

protected:
    Widget* copy() const override { return new CheckBox(*this); }
    void draw(Painter& painter) const override;
    void onTapped() override;

private:
    Picture m_selectedPicture;
    bool m_selected = false;
    Callback m_checkCallback;
};

}  // namespace engine
