/*
 * Keeps key and custom listeners in one list sorted by priority, and picks the receivers of an
 * event by comparing names. The list holds weak pointers, so a subscription lasts as long as its
 * holder keeps the returned pointer. Events live on the stack of the dispatch call, so a callback
 * must not keep the pointer it gets.
 */
#include "engine/scene/Events.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {
namespace {

constexpr std::string_view kKeyReleased = "key released";

}  // namespace

EventListenerPtr EventDispatcher::addKeyReleasedListener(
    int priority, std::function<void(EventKeyboard::KeyCode, Event*)> callback) {
    return add({std::string(kKeyReleased), priority, [callback = std::move(callback)](Event* event) {
                    // The cast relies on this name being dispatched with an EventKeyboard.
                    callback(static_cast<EventKeyboard*>(event)->keyCode, event);
                }});
}

EventListenerPtr EventDispatcher::addCustomListener(std::string_view name,
                                                    std::function<void(EventCustom*)> callback) {
    return add({std::string(name), 0, [callback = std::move(callback)](Event* event) {
                    callback(static_cast<EventCustom*>(event));
                }});
}

void EventDispatcher::dispatchKeyReleased(EventKeyboard::KeyCode keyCode) {
    EventKeyboard event{{kKeyReleased}, keyCode};
    dispatch(event);
}

void EventDispatcher::dispatchCustomEvent(std::string_view name) {
    EventCustom event{{name}};
    dispatch(event);
}

EventListenerPtr EventDispatcher::add(EventListener listener) {
    // Clearing expired entries first lets the search below use lock() without a null check.
    std::erase_if(m_listeners, [](const auto& entry) { return entry.expired(); });
    auto added = std::make_shared<EventListener>(std::move(listener));
    const auto comesLater = [&](const auto& entry) { return entry.lock()->priority > added->priority; };
    m_listeners.insert(std::ranges::find_if(m_listeners, comesLater), added);
    return added;
}

// A listener that is added meanwhile waits for the next event.
void EventDispatcher::dispatch(Event& event) {
    // The copy stays valid when a callback adds a listener. Its entries are still weak, so a
    // listener dropped by an earlier callback is skipped, while lock() keeps the current one alive
    // during its own call.
    for (const auto& entry : std::vector(m_listeners)) {
        const CallbackScope scope;
        if (const auto listener = entry.lock(); listener && listener->name == event.name)
            listener->callback(&event);
    }
}

}  // namespace engine
