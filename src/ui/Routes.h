#pragma once

#include <functional>
#include <string>

#include "rules/ZoneId.h"

/// The ways to screens that lie in higher layers. `app/` fills them in; until then they lead nowhere.
struct Routes {
    static Routes& get() {
        static Routes routes;
        return routes;
    }

    // Each of these replaces the running scene by a new one.

    /// The login scene shows the text, if there is one, as the reason for being there.
    std::function<void(const std::string& errorText)> openLogin = [](const std::string&) {};
    std::function<void()> openLobby = [] {};
    /// Makes the zone the current one, and opens the kind of table that serves it.
    std::function<void(ZoneId)> openTable = [](ZoneId) {};
};
