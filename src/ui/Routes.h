#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rules/BoardOutcome.h"
#include "rules/ZoneId.h"

class BaseScene;

/// What the share pop-up shows of a board.
struct BoardShare {
    int boardScore = 0;
    int adjustedScore = 0;
    BoardOutcome outcome = OUTCOME_UNKNOWN;

    // The footer.
    std::string nick;
    uint32_t uin = 0;
    std::string headUrl;
    std::string date;

    bool operator==(const BoardShare&) const = default;
};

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

    /// Adds the share pop-up to its owner, at `kDialogZOrder`.
    std::function<void(BaseScene& owner, const BoardShare&)> openBoardShare = [](auto&, auto&) {};
};
