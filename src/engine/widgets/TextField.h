#pragma once

#include "engine/widgets/Text.h"

namespace engine {

enum class TextFieldEventType { KeyboardOpened, KeyboardClosed, TextInserted, TextDeleted };

/// A text that the player types, also through an input method. A tap gives it the keyboard, and Enter takes
/// that away. Of a text that is too long for its box it shows the end.
class TextField : public Text, private KeyboardClient {
public:
    using Callback = std::function<void(Ref* sender, TextFieldEventType type)>;

    TextField() { setTouchEnabled(true); }

    /// Shown, faintly, while there is no text.
    void setPlaceholder(std::string placeholder) { m_placeholder = std::move(placeholder); }
    /// The most characters that can be typed; 0 for no limit.
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    std::size_t getMaxLength() const { return m_maxLength; }
    std::size_t getCharacterCount() const;
    void setFieldCallback(Callback callback) { m_fieldCallback = std::move(callback); }

    /// Does nothing unless the field is in the running scene.
    void openKeyboard();
    void closeKeyboard() override;
    bool hasKeyboard() const;

protected:
    Widget* copy() const override { return new TextField(*this); }
    void draw(Painter& painter) const override;
    void onTapped() override { openKeyboard(); }
    void onExit() override;

private:
    void receiveText(const TextInput& input) override;
    void receiveKey(EventKeyboard::KeyCode keyCode) override;
    Rect inputBox() const override { return getWorldBox(); }
    bool giveUpKeyboard();

    std::string m_placeholder;
    std::string m_composition;
    std::size_t m_maxLength = 0;
    Callback m_fieldCallback;
};

}  // namespace engine
