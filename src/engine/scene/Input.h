#pragma once

#include <string>
#include <variant>

#include "engine/base/Geometry.h"
#include "engine/scene/Events.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchInput {
    TouchPhase phase;
    Point pixel;  ///< in the display's frame, from the top left
};

struct KeyInput {
    EventKeyboard::KeyCode keyCode;
};

struct TextInput {
    std::string text;
    bool composing = false;  ///< the input method's work so far, such as the pinyin typed; not yet text
};

/// What the host hands to the director.
using Input = std::variant<TouchInput, KeyInput, TextInput>;

/// Whoever has the keyboard.
class KeyboardClient {
public:
    virtual void receiveText(const TextInput& input) = 0;
    virtual void receiveKey(EventKeyboard::KeyCode keyCode) = 0;
    /// Another client has taken the keyboard.
    virtual void closeKeyboard() = 0;
    /// Where in the world the text goes, for the input method to put its candidates beside it.
    virtual Rect inputBox() const = 0;

protected:
    ~KeyboardClient() = default;
};

}  // namespace engine
