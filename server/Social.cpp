/*
 * Answers the friend list, the relation between two players, and the commands that follow or block
 * someone. Each request is decoded first and then served only if its link has a session; the
 * player it names is resolved to either an account or a resident, and both kinds share the same
 * path from there. Follows and blocks are held in memory and written to a JSON file after each
 * real change. Online state is worked out anew for each answer from the sessions, the whereabouts
 * and the times when accounts were last seen.
 */
#include "server/Social.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "net/proto/LoginProto.h"
#include "rules/ZoneId.h"
#include "server/ContestRecords.h"
#include "server/WholeFile.h"

namespace practice {
namespace {

using namespace TarenCommProto;
using namespace TarenZoneProto;
using nlohmann::json;
namespace fs = std::filesystem;
using std::chrono::hours;

constexpr const char* kFileName = "relations.json";
// residentId builds open ids with this start and findPlayer takes them apart again, so the two
// must agree.
constexpr std::string_view kResidentOpenIdStart = "resident-";
// Any result but the ones the client tells apart is a failure.
constexpr int32_t kFailed = 1;

// The resident must come from kResidents, whose user ids run on without gaps from
// kFirstResidentUin; findResident relies on the same order.
std::size_t indexOf(const Resident& resident) {
    return resident.uin - kFirstResidentUin;
}

std::string headUrl(const std::string& httpBase, uint32_t uin) {
    return httpBase + "/head/" + std::to_string(uin) + ".png";
}

TUserID residentId(const Resident& resident) {
    return {.uUin = resident.uin,
            .sOpenID = std::string(kResidentOpenIdStart) + std::to_string(resident.uin),
            .iOpenPlatType = OPEN_PLAT_PIM};
}

TUserID accountId(const Account& account) {
    return {.uUin = account.uin, .sOpenID = account.openId, .iOpenPlatType = OPEN_PLAT_PIM};
}

// Takes the ordered list of follows as well as the set of blocks, and gives an array of
// two-element arrays such as [[who, whom]], the form that the constructor of Relations reads back.
json pairsToJson(const auto& pairs) {
    json list = json::array();
    for (const auto& [who, whom] : pairs) list.push_back({who, whom});
    return list;
}

}  // namespace

const Resident* findResident(uint32_t uin) {
    // The first test keeps the unsigned subtraction from wrapping round for smaller ids; the
    // second turns away ids past the last resident.
    if (uin < kFirstResidentUin || uin - kFirstResidentUin >= kResidents.size()) return nullptr;
    return &kResidents[uin - kFirstResidentUin];
}

TPlayerInfo residentPlayerInfo(const Resident& resident, const std::string& httpBase) {
    // Figures that differ from one resident to the next, so that their profiles and levels do too.
    const int i = static_cast<int>(indexOf(resident));
    // The figures follow from the index alone, so a resident shows the same record every time.
    // Index 1 has 517 points, 67 wins, 48 losses, 7 draws and 1 escape. The remainders keep the
    // figures bounded: at index 14 the product 5558 leaves 358, which makes 478 points.
    TPlayerInfo info{.tUserID = residentId(resident),
                     .sName = std::string(resident.name),
                     .sHeadUrl = headUrl(httpBase, resident.uin),
                     .lPoints = 120 + (i * 397) % 5200,
                     .iWinCount = 30 + (i * 37) % 210,
                     .iLoseCount = 25 + (i * 23) % 180,
                     .iEqualCount = (i * 7) % 19,
                     .ePlayerStatus = PLAYER_STATUS_OFFLINE,
                     .iEscCount = i % 4};
    ContestRecords::fill(info, residentContestFigures(indexOf(resident)));
    return info;
}

// The relations

Relations::Relations(const fs::path& folder) : m_file(folder / kFileName) {
    readJsonFile(m_file, [&](const json& file) {
        for (const json& pair : file.at("follows")) {
            const std::pair entry{pair.at(0).get<uint32_t>(), pair.at(1).get<uint32_t>()};
            // A pair that the file lists twice enters the order only once, so the set and the list
            // always hold the same pairs. Every change below keeps them in step.
            if (m_follows.insert(entry).second) m_followOrder.push_back(entry);
        }
        for (const json& pair : file.at("blocks"))
            m_blocks.insert({pair.at(0).get<uint32_t>(), pair.at(1).get<uint32_t>()});
    });
}

// Walks the ordered list rather than the set, because the set is sorted by user id and would lose
// the order of following.
std::vector<uint32_t> Relations::followed(uint32_t who) const {
    std::vector<uint32_t> found;
    for (const auto& [follower, whom] : m_followOrder) {
        if (follower == who) found.push_back(whom);
    }
    return found;
}

void Relations::follow(uint32_t who, uint32_t whom) {
    // Following someone again changes nothing: the earlier place in the list stays, and the file
    // is not written.
    if (!m_follows.insert({who, whom}).second) return;
    m_followOrder.emplace_back(who, whom);
    save();
}

void Relations::unfollow(uint32_t who, uint32_t whom) {
    if (!m_follows.erase({who, whom})) return;
    std::erase(m_followOrder, std::pair{who, whom});
    save();
}

void Relations::block(uint32_t who, uint32_t whom) {
    // The result is kept because the end of a follow has to be saved even where the block itself
    // is not new.
    const bool followed = m_follows.erase({who, whom}) > 0;
    if (followed) std::erase(m_followOrder, std::pair{who, whom});
    // The insert must stay on the left of the "or": with followed first, a player who was followed
    // would lose the follow but never be blocked. One save covers both changes.
    if (m_blocks.insert({who, whom}).second || followed) save();
}

// Only the block is lifted. A follow that the block ended does not come back and has to be made
// anew.
void Relations::unblock(uint32_t who, uint32_t whom) {
    if (m_blocks.erase({who, whom})) save();
}

void Relations::save() const {
    // The follows are written from the ordered list, so that their order survives a restart;
    // blocks have no order to keep.
    const std::string text =
        json{{"follows", pairsToJson(m_followOrder)}, {"blocks", pairsToJson(m_blocks)}}.dump(1) + "\n";
    // The relations live on in memory, and the next change tries again.
    if (!writeWholeFile(m_file, text)) std::cerr << "practice-server: cannot write " << m_file << "\n";
}

// The answers

Social::Social(const AccountStore& accounts, const Sessions& sessions, const Whereabouts& whereabouts,
               Outbox& outbox, std::string httpBase, const fs::path& dataFolder,
               std::chrono::system_clock::time_point started)
    : m_accounts(accounts),
      m_sessions(sessions),
      m_whereabouts(whereabouts),
      m_outbox(outbox),
      m_httpBase(std::move(httpBase)),
      m_relations(dataFolder),
      m_started(started) {}

// The last four commands have no case of their own in handle, whose default reads them as a follow
// request. A command added here with another body needs its own case there.
bool Social::handles(SvrCmdId command) {
    switch (command) {
        case SVRCMD_GET_FRIENDS:
        case SVRCMD_GET_FRIENDS_RANK:
        case SVRCMD_GET_RELATION:
        case SVRCMD_ADD_FOLLOW:
        case SVRCMD_UN_FOLLOW:
        case SVRCMD_BLOCK_FOLLOW:
        case SVRCMD_UN_BLOCK_FOLLOW: return true;
        default: return false;
    }
}

void Social::handle(Link::Id link, const Request& request, const Session* session) {
    // Each body is read whole before anything is done, so that a body that does not decode changes nothing.
    switch (request.command()) {
        case SVRCMD_GET_FRIENDS: {
            const auto asked = kesh::decode<TRequestFriends>(request.body);
            if (!session) return;
            // Asking for the list counts as being seen, so that once the session ends friends are
            // shown this time or a later one.
            m_lastSeen[session->uin] = std::chrono::system_clock::now();
            return answerFriends(link, asked, *session);
        }
        case SVRCMD_GET_FRIENDS_RANK: {
            kesh::decode<TRequestFriendsRank>(request.body);
            // The lobby shows no rankings of friends: the answer is only well formed.
            if (session) m_outbox.answer(link, SVRCMD_GET_FRIENDS_RANK, TResponseFriendsRank{});
            return;
        }
        case SVRCMD_GET_RELATION: {
            const auto asked = kesh::decode<TRequestGetRelation>(request.body);
            if (session) answerRelation(link, asked, *session);
            return;
        }
        default: {
            const auto asked = kesh::decode<TRequestFollow>(request.body);
            if (session) change(link, request.command(), asked.tUserID, *session);
            return;
        }
    }
}

// A user id other than 0 decides alone, and the open id is then ignored. With 0, an open id such
// as "resident-" and a number is turned into a user id; any other goes to the accounts as it
// stands.
std::optional<Social::Player> Social::findPlayer(uint32_t uin, const std::string& openId) const {
    if (uin == 0 && openId.starts_with(kResidentOpenIdStart)) {
        const std::string digits = openId.substr(kResidentOpenIdStart.size());
        // Five digits at most, and nothing but digits, keep std::stoul from throwing. An id that
        // fails the test leaves uin at 0.
        if (!digits.empty() && digits.size() <= 5 &&
            std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            uin = static_cast<uint32_t>(std::stoul(digits));
    }
    if (const Resident* resident = findResident(uin)) return Player{residentId(*resident), nullptr, resident};
    const Account* account = uin != 0 ? m_accounts.find(uin) : m_accounts.find(openId);
    if (account) return Player{accountId(*account), account, nullptr};
    return std::nullopt;
}

// Builds the whole list, from which answerFriends cuts its page. The order has to be stable from
// call to call, or pages would repeat or miss friends.
std::vector<Social::Player> Social::friendsOf(uint32_t uin) const {
    std::vector<Player> friends;
    for (const uint32_t followed : m_relations.followed(uin)) {
        // Residents come in their own place below; an account that has gone is left out.
        if (findResident(followed)) continue;
        if (const Account* account = m_accounts.find(followed))
            friends.push_back({accountId(*account), account});
    }
    for (const Resident& resident : kResidents) {
        // Blocked accounts need no such test above, since blocking has already removed them from
        // the follows. Residents are listed without being followed, so the block itself must be
        // looked up.
        if (!m_relations.blocks(uin, resident.uin))
            friends.push_back({residentId(resident), nullptr, &resident});
    }
    return friends;
}

// An account is online exactly while it has a session, whereas a resident's state comes from its
// fixed activity. Times go out as whole seconds since the epoch of the system clock.
GameState::TState Social::stateOf(const Player& player) const {
    using enum Resident::Activity;
    using namespace GameState;
    const auto seconds = [](std::chrono::system_clock::time_point time) {
        return static_cast<int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
    };
    const int64_t now = seconds(std::chrono::system_clock::now());

    if (player.account) {
        if (!m_sessions.linkOf(player.account->uin)) {
            // Not seen since the server started: they were last here before it.
            const auto seen = m_lastSeen.find(player.account->uin);
            return {.stPlayerState = {.iOnline = 0,
                                      .lLastOnlineTime =
                                          seconds(seen != m_lastSeen.end() ? seen->second : m_started)},
                    .stUserGameState = {.eGameState = GAME_STATE_NONE}};
        }
        // The time is noted on each look, because nothing here is told when a session ends. After
        // that the last look stands in for the time of leaving, which is why m_lastSeen is
        // mutable.
        m_lastSeen[player.account->uin] = std::chrono::system_clock::now();
        return {.stPlayerState = {.iOnline = 1, .lLastOnlineTime = now},
                .stUserGameState = m_whereabouts.whereIs(player.account->uin)};
    }

    // findPlayer and friendsOf set exactly one of the two pointers, so without an account there is
    // a resident.
    const Resident& resident = *player.resident;
    if (resident.activity == Offline) {
        // Some hours to four days before the server started, a different time for each.
        const auto away = hours(3 + static_cast<int>(indexOf(resident) * 11 % 94));
        // The hours away run from 3 to 96: index 0 gives 3, index 1 gives 14, and index 9 gives 8,
        // as 99 leaves 5 over 94. Counting back from the start, not from now, keeps the time fixed
        // while the server runs.
        return {.stPlayerState = {.iOnline = 0, .lLastOnlineTime = seconds(m_started - away)},
                .stUserGameState = {.eGameState = GAME_STATE_NONE}};
    }
    // This stands for an idle resident. One signing up for a contest gets a zone but no table, and
    // the others are looked up like accounts.
    TUserGameState where{.eGameState = GAME_STATE_NONE};
    // Those playing in a contest sit at a contest table of their own, which can be watched.
    if (resident.activity == ContestSignUp) {
        where = {.eGameState = GAME_STATE_CONTEST_SIGNUP, .iZoneID = ZONE_CONTEST};
    } else if (resident.activity != Idle) {
        where = m_whereabouts.whereIs(resident.uin);
    }
    return {.stPlayerState = {.iOnline = 1, .lLastOnlineTime = now}, .stUserGameState = where};
}

TGameFriendInfo Social::friendInfo(const Player& player) const {
    TGameFriendInfo info{.uUin = player.id.uUin,
                         .sOpenID = player.id.sOpenID,
                         .iOpenPlatType = player.id.iOpenPlatType,
                         .sHeadUrl = headUrl(m_httpBase, player.id.uUin),
                         .stState = stateOf(player)};
    if (player.account) {
        info.sNickName = player.account->name;
        info.lPoints = player.account->points;
    } else {
        // Name and points are taken from the full public record, so that the friend list and the
        // profile cannot disagree.
        const TPlayerInfo record = residentPlayerInfo(*player.resident, m_httpBase);
        info.sNickName = record.sName;
        info.lPoints = record.lPoints;
    }
    return info;
}

void Social::answerFriends(Link::Id link, const TRequestFriends& asked, const Session& session) {
    TResponseFriends answer{.eFriendsType = asked.eFriendsType, .iStartIndex = asked.iStartIndex};
    // There is one kind of friend list; a page cannot start before the list does.
    if (asked.eFriendsType != FRIENDS_TYPE_ALL || asked.iStartIndex < 0 || asked.iCount < 0) {
        answer.iResultID = kFailed;
        return m_outbox.answer(link, SVRCMD_GET_FRIENDS, answer);
    }
    const std::vector<Player> friends = friendsOf(session.uin);
    answer.iTotalCount = static_cast<int32_t>(friends.size());
    // The start was checked not to be negative, so the conversion to an unsigned size is sound. A
    // start past the end is drawn back to it and gives an empty page, still with the total count.
    const std::size_t start = std::min<std::size_t>(asked.iStartIndex, friends.size());
    // With 130 friends, a start of 100 and a count of 200, the count is cut to 100 and the end to
    // 130, so the page holds 30.
    const std::size_t end =
        std::min<std::size_t>(start + std::min(asked.iCount, kMostToAPage), friends.size());
    for (std::size_t i = start; i < end; ++i) answer.vecFriends.push_back(friendInfo(friends[i]));
    m_outbox.answer(link, SVRCMD_GET_FRIENDS, answer);
}

void Social::answerRelation(Link::Id link, const TRequestGetRelation& asked, const Session& session) {
    TResponseGetRelation answer{.uUin = asked.uUin, .iOpenPlatType = asked.iOpenPlatType};
    const std::optional<Player> player = findPlayer(asked.uUin, asked.sOpenID);
    if (!player) {
        // The computer's seats and strangers: the profile shows no follow buttons for them.
        answer.iResultID = kFailed;
        answer.stRelation = {.bRelation0 = false,
                             .bRelation1 = false,
                             .bRelation2 = false,
                             .bRelation3 = false,
                             .bRelation4 = false};
        return m_outbox.answer(link, SVRCMD_GET_RELATION, answer);
    }
    const uint32_t me = session.uin;
    const uint32_t them = player->id.uUin;
    // The request may have named the player by open id with a user id of 0; the answer carries the
    // id that was found.
    answer.uUin = them;
    // Asking about oneself sets the first flag alone. For others, the second says that the asker
    // follows them, the third that they follow the asker, which holds for every resident, and the
    // fourth that the asker blocks them.
    answer.stRelation = {.bRelation0 = them == me,
                         .bRelation1 = them != me && m_relations.follows(me, them),
                         .bRelation2 = them != me && (player->resident || m_relations.follows(them, me)),
                         .bRelation3 = them != me && m_relations.blocks(me, them),
                         .bRelation4 = false};
    m_outbox.answer(link, SVRCMD_GET_RELATION, answer);
}

void Social::change(Link::Id link, SvrCmdId command, const TUserID& target, const Session& session) {
    const std::optional<Player> player = findPlayer(target.uUin, target.sOpenID);
    const uint32_t me = session.uin;
    int32_t result = SVR_RESULT_OK;
    // Strangers and the asker's own account are refused for all four commands, so no pair of a
    // player with themselves is stored from here.
    if (!player || player->id.uUin == me) {
        result = kFailed;
    } else if (command == SVRCMD_ADD_FOLLOW) {
        // A blocked player is unblocked first, by its own button.
        if (m_relations.blocks(me, player->id.uUin))
            result = kFailed;
        else
            m_relations.follow(me, player->id.uUin);
    } else if (command == SVRCMD_UN_FOLLOW) {
        // Undoing what was never done still answers OK; Relations sees that nothing changed and
        // leaves the file alone.
        m_relations.unfollow(me, player->id.uUin);
    } else if (command == SVRCMD_BLOCK_FOLLOW) {
        m_relations.block(me, player->id.uUin);
    } else {
        m_relations.unblock(me, player->id.uUin);
    }
    // The target goes back just as it was asked, even where the player was found by open id.
    m_outbox.answer(link, command, TResponseFollow{.iResultID = result, .tUserID = target});
}

}  // namespace practice
