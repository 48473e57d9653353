#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "server/AccountStore.h"
#include "server/Controls.h"
#include "server/Outbox.h"
#include "server/Residents.h"

namespace practice {

/// A login on one link.
struct Session {
    std::string openId;
    uint32_t uin = 0;
    std::string key;  ///< the session key, under which bodies travel
};

/// The login and the life of a session: the heartbeat, token refresh, logout, and the kick-out of the older
/// link when an account logs in on a second one.
///
/// Practice account N has the open id "player-N" and the token "practice-N"; any other pair is refused.
class Sessions {
public:
    Sessions(AccountStore& accounts, Controls& controls, Outbox& outbox)
        : m_accounts(accounts), m_controls(controls), m_outbox(outbox) {}

    /// Whether the command is one of the session's.
    static bool handles(SvrCmdId command);
    void handle(Link::Id link, const Request& request);

    const Session* find(Link::Id link) const;
    /// The link of the account's session, if it has one.
    std::optional<Link::Id> linkOf(uint32_t uin) const {
        const auto found =
            std::ranges::find_if(m_sessions, [uin](const auto& entry) { return entry.second.uin == uin; });
        return found == m_sessions.end() ? std::nullopt : std::optional(found->first);
    }
    /// The link has gone.
    void forget(Link::Id link) { m_sessions.erase(link); }
    /// The login answer tells a player of an unfinished game that the tables hold for them.
    void setWhereabouts(const Whereabouts& whereabouts) { m_whereabouts = &whereabouts; }

    /// The number of the practice account, if the open id names one.
    static std::optional<std::string> accountNumber(const std::string& openId);
    static bool tokenFits(const std::string& openId, const std::string& token);

private:
    void logIn(Link::Id link, const std::string& openId, const std::string& token);
    int32_t refusal(const std::string& openId, const std::string& token, int32_t& banEnd) const;
    void kickOut(const std::string& openId, Link::Id newLink);

    AccountStore& m_accounts;
    Controls& m_controls;
    Outbox& m_outbox;
    std::map<Link::Id, Session> m_sessions;
    const Whereabouts* m_whereabouts = nullptr;
};

}  // namespace practice
