#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/ContestProto.h"
#include "server/AccountStore.h"
#include "server/ContestRecords.h"
#include "server/Lobby.h"
#include "server/Outbox.h"
#include "server/Residents.h"
#include "server/Sessions.h"
#include "server/Tables.h"

namespace practice {

/// The contests of the practice server: the list, each contest's detail and ranking, signing up and
/// withdrawing, the rounds that seat those who signed up at contest tables, their results, and the six
/// hall rankings.
///
/// There are three contests, one over, one running and one not yet open, dated around the day the server
/// started. A sign-up for the running one waits a few seconds for others; then up to four people sit at a
/// contest table, computer players in the free seats, and play sixteen boards. The round's end, or a person's
/// leaving, tells everyone still at the table, and their results go into the records.
///
/// It is also where the login and the friend list learn where a player is: signing up (state 5), or
/// wherever the tables have them.
class Contests : public Whereabouts {
public:
    struct Contest {
        int id = 0;
        TarenContestProto::E_CONTEST_STATUS status = TarenContestProto::CONTEST_STATUS_RUNNING;
        std::string name;
        int32_t start = 0;  ///< seconds since 1970
        int32_t end = 0;
        std::string rules;
        std::string rewards;
        std::string footer;
    };

    /// From the first sign-up of a waiting group to the seating, so that others may join it.
    static constexpr Millis kGatherDelay{15'000};
    /// From the contest-begin push to the sit-down answer, while the game opens the contest table.
    static constexpr Millis kSeatAnswerDelay{1'000};
    /// From a round's end to its results, while the players look at the end of the contest.
    static constexpr Millis kResultDelay{3'000};
    /// The longest ranking that an answer holds.
    static constexpr std::size_t kMostRanked = 50;

    // What the client tells apart in a sign-up's answer.
    static constexpr int32_t kAlreadySignedUp = 4001;
    static constexpr int32_t kNoSuchContest = 4003;
    static constexpr int32_t kStillPlaying = 4004;

    /// `started`, when given, is the wall-clock time for which `step` is given 0: the contests are dated
    /// around it, and results stamped by it and the steps. Otherwise they go by the present.
    Contests(const AccountStore& accounts, ContestRecords& records, const Sessions& sessions,
             const Lobby& lobby, Tables& tables, Outbox& outbox, std::string httpBase,
             std::optional<std::chrono::system_clock::time_point> started = std::nullopt);

    static bool handles(SvrCmdId command);
    void handle(Link::Id link, const Request& request, const Session& session);
    /// Seats the groups whose wait is over, and ends the rounds that the tables have finished.
    void step(Millis now);

    GameState::TUserGameState whereIs(uint32_t uin) const override;

    const std::vector<Contest>& contests() const { return m_contests; }
    /// Those signed up for the contest and not yet seated, in the order they signed up.
    std::vector<uint32_t> signedUp(int contestId) const;

private:
    struct SignUp {
        int contestId = 0;
        uint32_t uin = 0;
    };

    const Contest* find(int contestId) const;
    TarenContestProto::TContestBaseInfo baseInfo(const Contest& contest) const;
    TarenContestProto::TContestRankList ranking(int contestId) const;
    TarenContestProto::TContestDetailInfo detail(const Contest& contest, uint32_t uin) const;
    TarenContestProto::TContestRoundRecord roundRecord(const RoundRecord& record) const;
    std::vector<TarenContestProto::TRankInfo> hallRanking(int type) const;
    int64_t wallNow() const;

    int32_t signUp(uint32_t uin, int contestId);
    bool withdraw(uint32_t uin, int contestId);
    void seatGroup(int contestId);
    void answerSeated();
    void sendDueResults();
    void endRound(const Tables::EndedRound& ended);
    void push(uint32_t uin, SvrCmdId command, const kesh::Structure auto& body);

    const AccountStore& m_accounts;
    ContestRecords& m_records;
    const Sessions& m_sessions;
    const Lobby& m_lobby;
    Tables& m_tables;
    Outbox& m_outbox;
    std::string m_httpBase;
    std::vector<Contest> m_contests;
    std::vector<SignUp> m_signUps;
    std::map<int, Millis> m_gatherDue;  ///< by contest
    /// Those seated who are yet to get their sit-down answer, and when.
    std::vector<std::pair<uint32_t, Millis>> m_answersDue;
    struct DueResult {
        uint32_t uin = 0;
        TarenContestProto::TContestRoundRecord record;
        Millis due{0};
    };
    std::vector<DueResult> m_resultsDue;
    std::optional<std::chrono::system_clock::time_point> m_started;
    Millis m_now{0};
};

}  // namespace practice
