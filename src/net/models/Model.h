#pragma once

/// The base of the session's data models. A model holds what the game server last said about one topic, and
/// posts an app message when that changes; the scenes then read it. Use them on the engine thread, or under
/// the EngineLock. A public member is a note that one scene leaves for another.
template <class Self>
class Model {
public:
    static Self* Get() {
        static auto* instance = new Self;  // never destroyed: scenes use the models in their destructors
        return instance;
    }
};
