/*
 * Keeps the list of open tables and turns requests to sit down, stand up, get ready, play or chat
 * into calls on one of them. `handle` decodes a body, finds the table by searching the list for
 * the player's uin, and answers through the outbox. The tables reach back through `send`,
 * `profile` and `record` at the end. Where a player is follows from the seats and viewers inside
 * the tables, so a player must leave other tables before taking a new seat. Leaving only removes
 * people; `closeEmptyTables` destroys what is left empty, so no pointer to an empty table may be
 * used after it.
 */
#include "server/Tables.h"

#include <algorithm>

#include "net/proto/LoginProto.h"
#include "net/proto/PlayProto.h"
#include "server/Social.h"

namespace practice {
namespace {

using namespace TarenCommProto;
using namespace TarenZoneProto;
using namespace TarenPlayProto;

// Any result but the ones the client tells apart is a failure.
constexpr int32_t kFailed = 1;

struct ComputerProfile {
    uint32_t uin;
    const char* name;
    const char* picture;  ///< one of the app's own
    int sex;
};

// The same players as at the app's own table against the computer.
constexpr ComputerProfile kComputers[] = {
    {1, "Lily", "headicon_1.png", 2}, {2, "Max", "headicon_2.png", 1},  {3, "Leo", "headicon_3.png", 1},
    {4, "Ruby", "headicon_4.png", 2}, {5, "Owen", "headicon_5.png", 1}, {6, "Nina", "headicon_6.png", 2},
};

// The zones in which a quick or change request may open a table. The check runs before the player
// leaves the present table, so a request for another zone costs nobody a seat.
bool hasTables(ZoneId zone) {
    return zone == ZONE_ONLINE || isFriendZone(zone);
}

}  // namespace

// `m_random` captures `this` and draws from `m_engine`, so all tables share one sequence and this
// object must stay at its address while they draw. A bound of 4 gives 0 to 3; a bound below 1 is
// not allowed, as the range would be empty.
Tables::Tables(AccountStore& accounts, const Sessions& sessions, const Lobby& lobby, Outbox& outbox,
               std::string httpBase, uint32_t seed)
    : m_accounts(accounts),
      m_sessions(sessions),
      m_lobby(lobby),
      m_outbox(outbox),
      m_httpBase(std::move(httpBase)),
      m_engine(seed != 0 ? seed : std::random_device{}()),
      m_random([this](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_engine); }) {}

Tables::~Tables() = default;

// This list has to match the cases of `handle`, which drops any other command without an answer.
bool Tables::handles(SvrCmdId command) {
    return command == SVRCMD_SIT_DOWN || command == SVRCMD_STAND_UP || command == SVRCMD_READY ||
           command == SVRCMD_PLAY || command == SVRCMD_TALK_ON_TABLE;
}

// Ready and play requests from someone at no table end without an answer, while a chat line from
// such a player is answered with a failure.
void Tables::handle(Link::Id link, const Request& request, const Session& session) {
    // Each body is read whole before anything is done, so that a body that does not decode changes nothing.
    switch (request.command()) {
        case SVRCMD_SIT_DOWN: return sitDown(link, session.uin, kesh::decode<TRequestSitDown>(request.body));
        case SVRCMD_STAND_UP:
            // The decoded value is not needed; the call is there for its check, which has to come
            // before the player loses the seat.
            kesh::decode<TRequestStandUp>(request.body);
            leaveAll(session.uin);
            return closeEmptyTables();
        case SVRCMD_READY: {
            kesh::decode<TNumber>(request.body);
            Table* table = find(session.uin);
            if (!table || !table->ready(session.uin)) return;
            return m_outbox.answer(link, SVRCMD_READY, TResponseReady{.iResultID = SVR_RESULT_OK});
        }
        case SVRCMD_PLAY: {
            const auto play = kesh::decode<TRequestPlay>(request.body);
            Table* table = find(session.uin);
            // A message for another table than the player's is stale, or is no player's own.
            if (!table || play.nRoomID != table->place().room || play.nTableID != table->place().table)
                return;
            // The view points into `play`, which is gone when this case returns, so the table must
            // copy whatever it wants to keep.
            const auto* bytes = reinterpret_cast<const uint8_t*>(play.vecGameMsg.data());
            return table->request(session.uin, GameBytesView(bytes, play.vecGameMsg.size()));
        }
        case SVRCMD_TALK_ON_TABLE:
            return talk(link, session.uin, kesh::decode<TRequestTalkOnTable>(request.body));
        default: return;
    }
}

// `m_now` is set first because `seatResidents` opens tables that start from it. The residents come
// before the loop so that their tables are stepped at this same time. `m_tables` must not change
// during the loop, so the host methods that a table calls must neither open nor close one.
void Tables::step(Millis now) {
    m_now = now;
    if (!std::exchange(m_started, true)) seatResidents();
    for (const auto& table : m_tables) table->step(now);
}

// The player is not taken from the seat here: the table decides what the loss means, and the sweep
// then closes it if that left nobody there.
void Tables::linkLost(uint32_t uin) {
    if (Table* table = find(uin)) table->linkLost(uin);
    closeEmptyTables();
}

// Sitting down

void Tables::sitDown(Link::Id link, uint32_t uin, const TRequestSitDown& request) {
    const auto zone = static_cast<ZoneId>(request.nAreaID);
    // The game plays against the computer by itself; the server only hears of it.
    if (zone == ZONE_SINGLE) return;

    switch (request.nMode) {
        case SIT_MODE_REPLAY: {
            Table* table = find(uin);
            // A return needs a seat that is still held; for a viewer there is nothing to resume.
            // `comeBack` runs before the answer is built, so the answer describes the table with
            // the player back.
            if (!table || !table->seatOf(uin)) return refuse(link, request, SVR_RESULT_DEAL_DISSOLVED);
            table->comeBack(uin);
            return m_outbox.answer(link, SVRCMD_SIT_DOWN, table->sitDownAnswer(uin, SIT_MODE_REPLAY));
        }
        case SIT_MODE_QUICK:
        case SIT_MODE_CHANGE: {
            if (!hasTables(zone)) return refuse(link, request, kFailed);
            // Remembered before leaving, so that the search does not lead straight back to the
            // same table. The table may be empty after `leaveAll`, but it exists until the sweep
            // below, so the pointer can still be compared. It is null for someone who was at no
            // table.
            const Table* left = find(uin);
            leaveAll(uin);
            Table* table = zone == ZONE_ONLINE ? findQuickTable(zone, left) : nullptr;
            // A friend's table is always a new one, with the password that its invitations carry.
            if (!table) table = &open(zone, isFriendZone(zone) ? request.sPassword : std::string());
            seatAndAnswer(link, uin, *table, request);
            // The sweep must follow the seating: a table just opened has nobody at it and would be
            // closed at once.
            return closeEmptyTables();
        }
        case SIT_MODE_JOIN:
        case SIT_MODE_JOIN_CONTEST: return join(link, uin, request);
        default: return refuse(link, request, kFailed);
    }
}

// Seats the player at a chosen table, or lets them watch it. A friend's uin other than 0 picks the
// table where that friend is; otherwise zone, room and number do. A missing table or a wrong
// password is refused before the player leaves anything.
void Tables::join(Link::Id link, uint32_t uin, const TRequestSitDown& request) {
    const uint32_t friendUin = request.stFriendTableInfo.uUin;
    Table* table = friendUin != 0
                       ? find(friendUin)
                       : findAt(static_cast<ZoneId>(request.nAreaID), request.nRoomID, request.nTableID);
    if (!table) return refuse(link, request, SVR_RESULT_GAME_DISSOLVED);
    // Following a friend needs no password; the numbers of a table, as an invitation has them, do.
    if (friendUin == 0 && !table->password().empty() && table->password() != request.sPassword) {
        return refuse(link, request, kFailed);
    }
    // Someone already seated at this table keeps the seat and just gets the answer and the state
    // again.
    if (!table->seatOf(uin)) {
        // Another table is left; a viewer of this one may take a seat at it.
        leaveAll(uin);
        // Whoever follows a viewer becomes a viewer too, even if a seat is free. Whoever follows a
        // seated friend, or comes by the numbers, gets a seat if there is one and watches
        // otherwise.
        const bool watchesFriend = friendUin != 0 && table->isViewer(friendUin);
        const std::optional<SeatId> seat = watchesFriend ? std::nullopt : table->seatForNewcomer();
        if (seat) {
            table->seatPerson(uin, *seat);
        } else if (table->hasRoomForViewer()) {
            table->addViewer(uin, friendUin);
        } else {
            closeEmptyTables();
            return refuse(link, request, SVR_RESULT_TABLE_FULL);
        }
        // Not earlier, because `leaveAll` may have taken the last viewer from this very table, and
        // a sweep before the new place is taken would destroy what `table` points to.
        closeEmptyTables();
    }
    TResponseSitDown answer = table->sitDownAnswer(uin, request.nMode);
    // `sitDownAnswer` is not given the request, so the friend's details are copied back into the
    // answer here.
    answer.stFriendTableInfo = request.stFriendTableInfo;
    m_outbox.answer(link, SVRCMD_SIT_DOWN, answer);
    // The lobby takes this answer and opens the table, which then asks for nothing: it is told.
    table->sendState(uin);
}

// Closes nothing itself: if no seat is found at a table just opened, the caller's sweep removes
// it. The seat is taken before the answer is built, since the answer is made for a player who is
// at the table.
void Tables::seatAndAnswer(Link::Id link, uint32_t uin, Table& table, const TRequestSitDown& request) {
    const std::optional<SeatId> seat = table.seatForNewcomer();
    if (!seat) return refuse(link, request, SVR_RESULT_TABLE_FULL);
    table.seatPerson(uin, *seat);
    m_outbox.answer(link, SVRCMD_SIT_DOWN, table.sitDownAnswer(uin, request.nMode));
}

// The answer repeats the place and mode that were asked for. The reason text is the same in every
// case, so only `result` tells the refusals apart.
void Tables::refuse(Link::Id link, const TRequestSitDown& request, int32_t result) {
    m_outbox.answer(link, SVRCMD_SIT_DOWN,
                    TResponseSitDown{.iResultID = result,
                                     .nAreaID = request.nAreaID,
                                     .nRoomID = request.nRoomID,
                                     .nTableID = request.nTableID,
                                     .strReason = "没有这样的牌桌",
                                     .nMode = request.nMode});
}

void Tables::talk(Link::Id link, uint32_t uin, const TRequestTalkOnTable& request) {
    Table* table = find(uin);
    // The limits count bytes, not characters. A Chinese character usually takes three bytes in
    // UTF-8, so 170 of them (510 bytes) fit and 171 (513 bytes) do not.
    const bool fits =
        table && request.sText.size() <= kLongestLine && request.sVoiceName.size() <= kLongestLine;
    m_outbox.answer(link, SVRCMD_TALK_ON_TABLE,
                    TResponseTalkOnTable{.iResultID = fits ? SVR_RESULT_OK : kFailed,
                                         .sText = request.sText,
                                         .sVoiceName = request.sVoiceName});
    // The speaker hears the line too: the answer only says that it went.
    if (fits) table->talk(uin, request.sText, request.sVoiceName);
}

// The tables

Table* Tables::find(uint32_t uin) {
    // Shares the search with the const method. The const may be cast away because `openAt` creates
    // the tables as non-const objects.
    return const_cast<Table*>(tableOf(uin));
}

// Searches every table, viewers included, and returns the first match, or null for someone at
// none. One match is enough because `leaveAll` runs before a person is given a place at another
// table.
const Table* Tables::tableOf(uint32_t uin) const {
    for (const auto& table : m_tables) {
        if (table->seatOf(uin) || table->isViewer(uin)) return table.get();
    }
    return nullptr;
}

// The zone belongs to the key because numbering starts afresh in each zone: room 1, table 1 can
// exist in several at once.
Table* Tables::findAt(ZoneId zone, int room, int number) {
    for (const auto& table : m_tables) {
        if (table->place() == Table::Place{zone, room, number}) return table.get();
    }
    return nullptr;
}

// Returns the first match in the order of opening, so the table that has been open longest fills
// first. A null `other` excludes no table.
Table* Tables::findQuickTable(ZoneId zone, const Table* other) {
    for (const auto& table : m_tables) {
        if (table.get() == other || table->place().zone != zone || !table->password().empty()) continue;
        // The residents' tables are for their friends, who follow them there.
        if (table->hasResident() || !table->hasPerson() || table->isRunning()) continue;
        // This only asks whether a seat can be had; `seatAndAnswer` asks again and takes it.
        if (table->seatForNewcomer()) return table.get();
    }
    return nullptr;
}

// Numbers come from a count that never goes down, so a closed table's number is not given out
// again and a late message cannot reach a newer table by it. With 50 tables to a room, count 49
// gives room 1, table 50, and count 50 gives room 2, table 1.
Table& Tables::open(ZoneId zone, std::string password) {
    const int number = m_opened[zone]++;
    return openAt({zone, 1 + number / kTablesPerRoom, 1 + number % kTablesPerRoom}, std::move(password));
}

// Each room has its own count, raised before use, so its tables are numbered from 1 without the
// limit of 50.
Table& Tables::openContestTable(int room) {
    return openAt({ZONE_CONTEST, room, ++m_contestTablesOpened[room]}, {});
}

// The tables are held by pointer, so the returned reference stays valid while the list grows,
// until the table is closed. The cast must be made here: `TableHost` is a private base, and
// std::make_unique could not convert to it.
Table& Tables::openAt(const Table::Place& place, std::string password) {
    return *m_tables.emplace_back(
        std::make_unique<Table>(static_cast<TableHost&>(*this), place, std::move(password), m_random, m_now));
}

// Emptied tables stay in the list, so that callers can go on using their pointers until they call
// `closeEmptyTables`.
void Tables::leaveAll(uint32_t uin) {
    for (const auto& table : m_tables) table->leave(uin);
}

void Tables::closeEmptyTables() {
    // A contest round that has ended waits for `takeEndedRounds`, even when nobody is left at it.
    std::erase_if(m_tables, [](const auto& table) {
        const bool roundOver = table->contest() && table->contest()->over;
        return !table->hasPerson() && !table->hasResident() && !roundOver;
    });
}

// The people leave their tables first, so that nobody is at two. The sweep comes before the
// opening, as the new table is still empty. Seats follow the order of `people`: three people take
// seats 0 to 2. `startContest` comes last, when everyone is seated.
Table& Tables::openContest(int contestId, const std::vector<uint32_t>& people) {
    for (const uint32_t uin : people) leaveAll(uin);
    closeEmptyTables();
    Table& table = openContestTable(contestId);
    table.playContest(contestId, false);
    for (std::size_t i = 0; i < people.size() && i < kSeatCount; ++i)
        table.seatPerson(people[i], static_cast<SeatId>(i));
    table.startContest();
    return table;
}

std::vector<Tables::EndedRound> Tables::takeEndedRounds() {
    std::vector<EndedRound> ended;
    // The test also collects: it copies the round and the seats before the table is destroyed.
    // std::erase_if tests each element exactly once, and the table goes with its round, so no
    // round is handed out twice.
    std::erase_if(m_tables, [&](const auto& table) {
        if (!table->contest() || !table->contest()->over) return false;
        EndedRound& round = ended.emplace_back(EndedRound{.round = *table->contest()});
        for (const SeatId seat : kSeats) round.seats[seat] = table->seat(seat);
        return true;
    });
    return ended;
}

// The watchers are placed last because they need the tables of those who play, wherever these
// stand in `kResidents`.
void Tables::seatResidents() {
    std::vector<Table*> played;
    for (const Resident& resident : kResidents) {
        if (resident.activity != Resident::Activity::Waiting &&
            resident.activity != Resident::Activity::Playing)
            continue;
        Table& table = open(ZONE_ONLINE, {});
        table.seatResident(resident.uin);
        if (resident.activity == Resident::Activity::Playing) {
            table.playOnItsOwn();
            played.push_back(&table);
        }
    }
    // Those in a contest play at contest tables of their own, which their friends may watch.
    for (const Resident& resident : kResidents) {
        if (resident.activity != Resident::Activity::ContestPlaying) continue;
        Table& table = openContestTable(0);
        table.playContest(0, true);
        table.seatResident(resident.uin);
        table.startContest();
    }
    std::size_t next = 0;
    for (const Resident& resident : kResidents) {
        if (resident.activity != Resident::Activity::Watching || played.empty()) continue;
        // Spreads the watchers in turn: with two played tables, the first three go to tables 0, 1
        // and 0. The test for an empty `played` above keeps the remainder from dividing by zero.
        played[next++ % played.size()]->addViewer(resident.uin);
    }
}

GameState::TUserGameState Tables::whereIs(uint32_t uin) const {
    const Table* table = tableOf(uin);
    return table ? table->whereIs(uin) : GameState::TUserGameState{};
}

// What the tables need

void Tables::send(uint32_t uin, Answer answer) {
    // A message for a player without a link is dropped, not kept for later; a returning player is
    // brought up to date by the answer to sitting down.
    if (const std::optional<Link::Id> link = m_sessions.linkOf(uin))
        m_outbox.answer(*link, std::move(answer));
}

// Accounts are looked up first, then the computer players, then the residents, so an account would
// hide another player of the same number. An unknown uin gives a profile with nothing but that
// number.
TPlayerInfo Tables::profile(uint32_t uin) const {
    if (const Account* account = m_accounts.find(uin)) return m_lobby.playerInfo(*account);
    for (const ComputerProfile& computer : kComputers) {
        if (computer.uin == uin) {
            return {.tUserID = {.uUin = uin},
                    .sName = computer.name,
                    .sHeadUrl = computer.picture,
                    .iSex = computer.sex};
        }
    }
    if (const Resident* resident = findResident(uin)) return residentPlayerInfo(*resident, m_httpBase);
    return {.tUserID = {.uUin = uin}};
}

void Tables::record(uint32_t uin, Outcome outcome, int64_t points) {
    // At most one of the four flags is true, so a result counts once. They are all bools, so a
    // change in their order would still compile and count results wrongly.
    m_accounts.addResult(uin, outcome == Outcome::Win, outcome == Outcome::Loss, outcome == Outcome::Draw,
                         outcome == Outcome::Escape, points);
}

}  // namespace practice
