#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/proto/CommProto.h"
#include "net/proto/FriendsProto.h"
#include "rules/BoardOutcome.h"
#include "rules/ZoneId.h"

class BaseScene;
namespace engine {
class Scene;
}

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
    /// The contest centre. A contest id, not -1, is the contest just played, or the one that the player is
    /// signed up for: the centre opens its detail, and signs the player up for its next round when the
    /// contest model says so.
    std::function<void(int contestId)> openContestCentre = [](int) {};
    /// The table of a contest that has just begun, at which the server seats the player.
    std::function<void(int contestId)> openContestTable = [](int) {};
    /// The contest table of a contest that the player was away from, -1 when it is not known; it asks the
    /// server for the board. Returns the table, on which a notice may be laid.
    std::function<engine::Scene*(int contestId)> resumeContestTable = [](int) -> engine::Scene* {
        return nullptr;
    };
    /// The table of a friend that the lobby has joined, as a player or as a viewer. The sit-down answer is in
    /// the table model already, and the server sends the table's state of itself, so the table asks for
    /// nothing.
    std::function<void(ZoneId, bool isSeated)> openJoinedTable = [](ZoneId, bool) {};

    /// Adds the share pop-up to its owner, at `kDialogZOrder`.
    std::function<void(BaseScene& owner, const BoardShare&)> openBoardShare = [](auto&, auto&) {};

    // Each of these adds a pop-up to its owner, which hears from it through `notifyEvent`.

    /// The settings; `isBoardRunning` keeps the account from being switched.
    std::function<void(BaseScene& owner, bool isBoardRunning)> openSettings = [](auto&, bool) {};
    /// The rules and the feedback form, which the settings lead to.
    std::function<void(BaseScene& owner)> openHelp = [](auto&) {};
    std::function<void(BaseScene& owner)> openFeedback = [](auto&) {};
    /// A player's profile, with what can be done about them if `withActions`.
    std::function<void(BaseScene& owner, const TarenCommProto::TPlayerInfo& player, bool withActions)>
        openPlayerPanel = [](auto&, auto&, bool) {};
    /// A friend's profile, from their row of the list; it asks for the rest of their record.
    std::function<void(BaseScene& owner, const TarenZoneProto::TGameFriendInfo& friendInfo)> openFriendPanel =
        [](auto&, auto&) {};
    /// The table's chat.
    std::function<void(BaseScene& owner)> openChat = [](auto&) {};
    /// The player's own profile, at `kDialogZOrder`; it reports DLG_EVT_PROFILE_CLOSED.
    std::function<void(BaseScene& owner, const TarenCommProto::TPlayerInfo& me)> openOwnProfile =
        [](auto&, auto&) {};
    /// The saved deals, at `kDialogZOrder`; `reopening` after a replay shows again the list that was chosen.
    std::function<void(BaseScene& owner, bool reopening)> openSavedDeals = [](auto&, bool) {};
    /// The rank list, at z-order 30, over the lobby's other pop-ups.
    std::function<void(BaseScene& owner)> openRankList = [](auto&) {};
    /// The mail with the player's result in the last contest, at z-order 1200; the date is today's,
    /// "2026.1.5".
    std::function<void(BaseScene& owner, const std::string& nick, const std::string& headUrl, uint32_t uin,
                       const std::string& date)>
        openContestMail = [](auto&, auto&, auto&, uint32_t, auto&) {};
};
