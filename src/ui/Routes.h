#pragma once

#include <functional>

/// The ways to screens that lie in higher layers. `app/` fills them in; until then they lead nowhere.
struct Routes {
    static Routes& get() {
        static Routes routes;
        return routes;
    }

    /// Replaces the running scene by a new login scene.
    std::function<void()> openLogin = [] {};
};
