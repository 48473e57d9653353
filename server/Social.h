#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/proto/FriendsProto.h"
#include "server/AccountStore.h"
#include "server/Outbox.h"
#include "server/Residents.h"
#include "server/Sessions.h"

namespace practice {

/// The resident of the user id, if it is one.
const Resident* findResident(uint32_t uin);
/// A resident's public record, as a profile or a seat shows it. Heads are under `httpBase`.
TarenCommProto::TPlayerInfo residentPlayerInfo(const Resident& resident, const std::string& httpBase);

/// Who follows and who blocks whom, in one small file of the data folder that is replaced whole at every
/// change, as the accounts are.
class Relations {
public:
    /// Reads the file of the folder, if there is one. Throws std::runtime_error for a file that cannot be
    /// read, which is then left as it is.
    explicit Relations(const std::filesystem::path& folder);

    bool follows(uint32_t who, uint32_t whom) const { return m_follows.contains({who, whom}); }
    bool blocks(uint32_t who, uint32_t whom) const { return m_blocks.contains({who, whom}); }
    /// Those whom `who` follows, the earliest first.
    std::vector<uint32_t> followed(uint32_t who) const;

    void follow(uint32_t who, uint32_t whom);
    void unfollow(uint32_t who, uint32_t whom);
    /// Blocking someone also ends following them.
    void block(uint32_t who, uint32_t whom);
    void unblock(uint32_t who, uint32_t whom);

private:
    void save() const;

    std::filesystem::path m_file;
    /// Follows in the order they were made, so that the friend list keeps its order.
    std::vector<std::pair<uint32_t, uint32_t>> m_followOrder;
    std::set<std::pair<uint32_t, uint32_t>> m_follows;
    std::set<std::pair<uint32_t, uint32_t>> m_blocks;
};

/// The friend list in pages, the relation of one player to another, following and blocking, and the empty
/// friends' ranking.
///
/// An account's friends are the players it follows, in the order it followed them, then every resident; a
/// player it blocks is none of them.
class Social {
public:
    /// Residents who are offline went some hours or days before `started`, a time on the wall clock.
    Social(const AccountStore& accounts, const Sessions& sessions, const Whereabouts& whereabouts,
           Outbox& outbox, std::string httpBase, const std::filesystem::path& dataFolder,
           std::chrono::system_clock::time_point started = std::chrono::system_clock::now());

    static bool handles(SvrCmdId command);
    /// Nothing is answered to a link that has no session.
    void handle(Link::Id link, const Request& request, const Session* session);

    /// The most friends one page holds, whatever is asked.
    static constexpr int kMostToAPage = 100;

private:
    struct Player {
        TarenCommProto::TUserID id;
        const Account* account = nullptr;
        const Resident* resident = nullptr;
    };

    /// The account or resident that the request names, by user id or, without one, by open id.
    std::optional<Player> findPlayer(uint32_t uin, const std::string& openId) const;
    std::vector<Player> friendsOf(uint32_t uin) const;
    TarenZoneProto::TGameFriendInfo friendInfo(const Player& player) const;
    GameState::TState stateOf(const Player& player) const;

    void answerFriends(Link::Id link, const TarenZoneProto::TRequestFriends& asked, const Session& session);
    void answerRelation(Link::Id link, const TarenZoneProto::TRequestGetRelation& asked,
                        const Session& session);
    /// Follows, unfollows, blocks or unblocks, by the command.
    void change(Link::Id link, SvrCmdId command, const TarenCommProto::TUserID& target,
                const Session& session);

    const AccountStore& m_accounts;
    const Sessions& m_sessions;
    const Whereabouts& m_whereabouts;
    Outbox& m_outbox;
    std::string m_httpBase;
    Relations m_relations;
    std::chrono::system_clock::time_point m_started;
    /// When each account was last seen with a session, as far as the friend lists have looked.
    mutable std::map<uint32_t, std::chrono::system_clock::time_point> m_lastSeen;
};

}  // namespace practice
