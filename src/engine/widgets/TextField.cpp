/*
 * Edits a text as the holder of the director's one keyboard slot. Committed input is appended to
 * the string and Backspace takes from its end, while text that is still being composed is kept
 * apart and only drawn behind it. Whether the field has the keyboard is not stored here but asked
 * of the director, so opening, closing and leaving the scene all work on that slot.
 */
#include "engine/widgets/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr Color4B kPlaceholderTint{255, 255, 255, 120};
constexpr float kLineWidth = 2;  // of the caret, and of the line under what is being composed

}  // namespace

std::size_t TextField::getCharacterCount() const {
    return toCodePoints(getString()).size();
}

void TextField::openKeyboard() {
    if (hasKeyboard()) return;
    Director& director = Director::getInstance();
    // The other client closes first, while the slot is still its own. Its listener may run here
    // and take this field out of the scene, so isRunning is asked only afterwards.
    if (KeyboardClient* other = director.getKeyboardClient()) other->closeKeyboard();
    if (!isRunning()) return;
    director.setKeyboardClient(this);
    notify(m_fieldCallback, TextFieldEventType::KeyboardOpened);
}

void TextField::closeKeyboard() {
    if (giveUpKeyboard()) notify(m_fieldCallback, TextFieldEventType::KeyboardClosed);
}

bool TextField::hasKeyboard() const {
    return Director::getInstance().getKeyboardClient() == this;
}

void TextField::onExit() {
    Text::onExit();
    // Frees the slot, so that the director does not keep a pointer to a field that has left, but
    // unlike closeKeyboard it does not tell the listener.
    giveUpKeyboard();
}

bool TextField::giveUpKeyboard() {
    if (!hasKeyboard()) return false;
    Director::getInstance().setKeyboardClient(nullptr);
    m_composition.clear();
    return true;
}

void TextField::receiveText(const TextInput& input) {
    // Composing text replaces the previous composition as a whole, and committed text ends it.
    m_composition = input.composing ? input.text : "";
    if (input.composing) return;

    std::u32string typed = toCodePoints(input.text);
    // Control characters, line breaks and tabs among them, go before the limit is applied, so they
    // use up none of it.
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    // With a limit of 10 and 8 characters present, 5 typed ones are cut to 2. The inner minimum
    // keeps the unsigned subtraction from wrapping when setString has put in more than the limit:
    // 12 present leaves room for 0.
    if (m_maxLength > 0) typed = typed.substr(0, m_maxLength - std::min(m_maxLength, getCharacterCount()));
    setString(getString() + toUtf8(typed));
    // Also when nothing fitted, so that the listener can say why.
    notify(m_fieldCallback, TextFieldEventType::TextInserted);
}

void TextField::receiveKey(EventKeyboard::KeyCode keyCode) {
    if (!m_composition.empty()) return;  // the key is the input method's
    if (keyCode == EventKeyboard::KeyCode::Enter) return closeKeyboard();
    if (keyCode != EventKeyboard::KeyCode::Backspace || getString().empty()) return;

    // Decoded first, so that a whole code point goes and not just the last byte of one.
    std::u32string characters = toCodePoints(getString());
    characters.pop_back();
    setString(toUtf8(characters));
    notify(m_fieldCallback, TextFieldEventType::TextDeleted);
}

void TextField::draw(Painter& painter) const {
    const std::string shown = getString() + m_composition;
    const TextBlock block(shown, getStyle(), getTextAreaSize().width);
    Painter inside = painter.clippedTo(getContentBox());
    if (shown.empty()) {
        Painter faint = inside.nested({}, kPlaceholderTint);
        TextBlock(m_placeholder, getStyle(), getTextAreaSize().width).draw(faint, getContentBox());
    }

    // What does not fit hangs out to the left and above.
    Rect box = getContentBox();
    // In a content width of 100, a text 60 wide gets a box of 98 at x 0. One 150 wide gets a box
    // of 150 at x -52, so it still ends at 98, with the caret's 2 after it.
    box.width = std::max(box.width - kLineWidth, block.size().width);
    box.x = getContentSize().width - kLineWidth - box.width;
    box.height = std::max(box.height, block.size().height);
    block.draw(inside, box);
    if (!hasKeyboard()) return;

    const Rect line = block.lastLineBox(box);
    const Color4B ink = Color4B::of(getStyle().color);
    // A composition that has wrapped is wider than the last line, and the underline must not start
    // left of that line.
    const float composed = std::min(line.width, getFont().widthOf(m_composition));
    inside.fill({line.maxX() - composed, line.y, composed, kLineWidth}, ink);
    inside.fill({line.maxX(), line.y + kLineWidth, kLineWidth, line.height - 2 * kLineWidth}, ink);
}

}  // namespace engine
