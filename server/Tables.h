#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/proto/TableProto.h"
#include "server/AccountStore.h"
#include "server/Lobby.h"
#include "server/Outbox.h"
#include "server/Residents.h"
#include "server/Sessions.h"
#include "server/Table.h"

namespace practice {

/// The tables of the practice server, in the online zone and the two friend zones: sitting down, standing up,
/// getting ready, the table game messages and table chat, and the residents' own tables.
///
/// Quick play seats a person at a table where another person waits between boards, in place of a computer
/// player if need be, or else at a new table, whose free seats computer players take a few seconds later.
/// A friend's table is joined by following the friend, or by its numbers and password from an invitation;
/// who finds no seat there watches. A player whose link is lost in a board is played for, and finds the
/// board again after logging in.
///
/// Contest tables (zone 2) are opened by `Contests` with the people whom a round seats, in the room numbered
/// by their contest, so that whoever comes back to one learns from where they are which contest it is; the
/// residents who play in a contest have tables of their own in room 0, which play round after round and can
/// be watched.
class Tables : public Whereabouts, private TableHost {
public:
    /// Tables in a room.
    static constexpr int kTablesPerRoom = 50;
    /// The longest chat line, in bytes.
    static constexpr std::size_t kLongestLine = 512;

    /// The same `seed` gives the same deals, seats and dealers; 0 takes one from the device.
    Tables(AccountStore& accounts, const Sessions& sessions, const Lobby& lobby, Outbox& outbox,
           std::string httpBase, uint32_t seed = 0);
    ~Tables() override;

    static bool handles(SvrCmdId command);
    void handle(Link::Id link, const Request& request, const Session& session);
    /// Runs the tables' clocks up to `now`. The first step also seats the residents.
    void step(Millis now);
    /// The last link of the player has gone.
    void linkLost(uint32_t uin);

    GameState::TUserGameState whereIs(uint32_t uin) const override;
    /// The table at which the player sits or watches.
    const Table* tableOf(uint32_t uin) const;

    /// A contest round that has ended, with who sat where at its end.
    struct EndedRound {
        Table::ContestRound round;
        std::array<Table::Seat, kSeatCount> seats;
    };
    /// Opens a contest table, seats the people (at most four) and fills it with computer players; the first
    /// board comes a moment later. Each person is to be sent `Table::sitDownAnswer`.
    Table& openContest(int contestId, const std::vector<uint32_t>& people);
    /// The contest rounds that have ended since the last call. Their tables are closed.
    std::vector<EndedRound> takeEndedRounds();

private:
    void sitDown(Link::Id link, uint32_t uin, const TarenZoneProto::TRequestSitDown& request);
    void join(Link::Id link, uint32_t uin, const TarenZoneProto::TRequestSitDown& request);
    void talk(Link::Id link, uint32_t uin, const TarenZoneProto::TRequestTalkOnTable& request);
    void refuse(Link::Id link, const TarenZoneProto::TRequestSitDown& request, int32_t result);
    void seatAndAnswer(Link::Id link, uint32_t uin, Table& table,
                       const TarenZoneProto::TRequestSitDown& request);

    Table* find(uint32_t uin);
    Table* findAt(ZoneId zone, int room, int table);
    /// A table of the zone, other than `other`, where a person waits between boards and a seat can be had.
    Table* findQuickTable(ZoneId zone, const Table* other);
    Table& open(ZoneId zone, std::string password);
    /// A table of a contest's room: its contest's id, or 0 for the residents' own.
    Table& openContestTable(int room);
    Table& openAt(const Table::Place& place, std::string password);
    /// Takes the player away from every table; those where no person or resident is left close.
    void leaveAll(uint32_t uin);
    void closeEmptyTables();
    void seatResidents();

    // TableHost
    void send(uint32_t uin, Answer answer) override;
    TarenCommProto::TPlayerInfo profile(uint32_t uin) const override;
    void record(uint32_t uin, Outcome outcome, int64_t points) override;

    AccountStore& m_accounts;
    const Sessions& m_sessions;
    const Lobby& m_lobby;
    Outbox& m_outbox;
    std::string m_httpBase;
    std::mt19937 m_engine;
    RandomSource m_random;
    std::vector<std::unique_ptr<Table>> m_tables;
    std::map<ZoneId, int> m_opened;            ///< tables ever opened, by zone, which numbers them
    std::map<int, int> m_contestTablesOpened;  ///< the same for the contest tables, by room
    Millis m_now{0};
    bool m_started = false;
};

}  // namespace practice
