#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Event {
    std::string_view name;
};

struct EventCustom : Event {};

struct EventKeyboard : Event {
    enum class KeyCode { Back = 8, Enter, Backspace };
    KeyCode keyCode;
};

/// One subscription to an event. It ends when its holder lets go of it, also from inside its own callback.
struct EventListener {
    std::string name;
    int priority;
    std::function<void(Event*)> callback;
};
using EventListenerPtr = std::shared_ptr<EventListener>;

/// Hands key events and named events to their listeners: the lowest priority first, then the oldest.
class EventDispatcher {
public:
    [[nodiscard]] EventListenerPtr addKeyReleasedListener(
        int priority, std::function<void(EventKeyboard::KeyCode, Event*)> callback);
    [[nodiscard]] EventListenerPtr addCustomListener(std::string_view name,
                                                     std::function<void(EventCustom*)> callback);

    void dispatchKeyReleased(EventKeyboard::KeyCode keyCode);
    void dispatchCustomEvent(std::string_view name);

private:
    EventListenerPtr add(EventListener listener);
    void dispatch(Event& event);

    std::vector<std::weak_ptr<EventListener>> m_listeners;
};

}  // namespace engine
