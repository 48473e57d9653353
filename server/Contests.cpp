/*
 * Runs the contests, from sign-up to the result each player is shown. Requests arrive in handle
 * and are answered at once; whatever has to wait is kept in a list with a due time and done by
 * step, which must therefore be called regularly. A first sign-up starts a gathering wait, after
 * which seatGroup opens a table, answerSeated sends the seats, and endRound scores the finished
 * round, saves the records and queues the results. Rankings are built anew for each request, from
 * the saved records of accounts and the computed figures of residents.
 */
#include "server/Contests.h"

#include <algorithm>

#include "server/Social.h"

namespace practice {
namespace {

using namespace TarenCommProto;
using namespace TarenContestProto;

// Any result but the ones the client tells apart is a failure.
constexpr int32_t kFailed = 1;

constexpr int64_t kDay = 24 * 60 * 60;

/// What a finished round gives by rank among its four seats.
constexpr int kCoinsByRank[] = {60, 40, 25, 15};
// Indexed by rank - 1, like the coins above, so each table needs one entry for each of the four
// ranks.
constexpr int kPointsByRank[] = {12, 8, 5, 3};

// Shown to players as it stands. It promises 16 boards, ranking by average skill index and
// computer players in empty seats, and nothing ties these words to the code, so a change in play
// needs a change here.
constexpr const char* kRules =
    "每场比赛四人一桌，连续打完16副牌，按本场的平均牌技指数排定名次。报名后稍候片刻即可开赛，"
    "人数不足时由电脑牌手补齐空位。比赛中途离开，本桌比赛随即结束，已完成的牌局照常计分。";
constexpr const char* kFooter = "比赛期间可随时报名，每完成一场都会计入本赛事排行。";

int32_t seconds(std::chrono::system_clock::time_point time) {
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

/// The day of `time` at 00:00 UTC, moved by some days.
int32_t dayAt(int32_t time, int days) {
    // The whole division cuts off the time of day: 100000 moved by 1 gives 86400 + 86400 = 172800.
    // The constructor takes 1 from such a value to end a contest on the last second of the day
    // before.
    return static_cast<int32_t>(time / kDay * kDay + days * kDay);
}

/// A round's skill index, in hundredths of a percent: half for an even round, more for each point gained.
int skillOf(int total, int boards) {
    // A total of 16 over 16 boards gives 5000 + 640 / 16 = 5040, and -2000 over 16 would give 0
    // and is raised to 500. The divisor is at least 1 because a round can end before its first
    // board is done.
    return std::clamp(5000 + 40 * total / std::max(boards, 1), 500, 9900);
}

// Counts from 0, as the resident functions expect. The subtraction is unsigned, so a user id below
// kFirstResidentUin would wrap to a huge index.
std::size_t residentIndex(const Resident& resident) {
    return resident.uin - kFirstResidentUin;
}

TUserID residentUserId(const Resident& resident) {
    return {.uUin = resident.uin,
            .sOpenID = "resident-" + std::to_string(resident.uin),
            .iOpenPlatType = OPEN_PLAT_PIM};
}

TUserID accountUserId(const Account& account) {
    return {.uUin = account.uin, .sOpenID = account.openId, .iOpenPlatType = OPEN_PLAT_PIM};
}

/// Highest A first, then highest B; no more than the most an answer holds.
void sortAndCut(std::vector<TRankItemInfo>& items) {
    // The sort is stable, so entries equal in both values keep the order in which they were added.
    // Cutting must come after it, or good entries at the end of the list would be lost.
    std::ranges::stable_sort(items, [](const TRankItemInfo& a, const TRankItemInfo& b) {
        return a.iValueA != b.iValueA ? a.iValueA > b.iValueA : a.iValueB > b.iValueB;
    });
    if (items.size() > Contests::kMostRanked) items.resize(Contests::kMostRanked);
}

}  // namespace

Contests::Contests(const AccountStore& accounts, ContestRecords& records, const Sessions& sessions,
                   const Lobby& lobby, Tables& tables, Outbox& outbox, std::string httpBase,
                   std::optional<std::chrono::system_clock::time_point> started)
    : m_accounts(accounts),
      m_records(records),
      m_sessions(sessions),
      m_lobby(lobby),
      m_tables(tables),
      m_outbox(outbox),
      m_httpBase(std::move(httpBase)),
      m_started(started) {
    // The contests are dated from the day the server starts, so there is one over, one running and
    // one to come. The status is written beside the dates and not worked out from them; the two
    // must be kept in agreement by hand, as signUp and ranking look at the status alone.
    const int32_t today = seconds(started.value_or(std::chrono::system_clock::now()));
    // In the order of their dates, as the contest centre shows them.
    m_contests = {
        {.id = 1,
         .status = CONTEST_STATUS_OVER,
         .name = "梅花杯冬季赛",
         .start = dayAt(today, -24),
         .end = dayAt(today, -7) - 1,
         .rules = kRules,
         .rewards = "梅花杯已圆满落幕，感谢各位牌友参赛！排行榜保留至下一届开赛。",
         .footer = "本届比赛已结束，敬请关注下一届赛事。"},
        {.id = 2,
         .status = CONTEST_STATUS_RUNNING,
         .name = "玉兰杯新春赛",
         .start = dayAt(today, -3),
         .end = dayAt(today, 12) - 1,
         .rules = kRules,
         .rewards = "每场第一名可获奖励一份，名次越高，所得桥币和比赛积分越多。",
         .footer = kFooter},
        {.id = 3,
         .status = CONTEST_STATUS_NOT_OPEN,
         .name = "海棠杯春季赛",
         .start = dayAt(today, 15),
         .end = dayAt(today, 36) - 1,
         .rules = kRules,
         .rewards = "海棠杯即将开赛，开赛后即可报名。",
         .footer = "比赛尚未开始，请留意开赛时间。"},
    };
}

// Has to name the same commands as the switch in handle: one listed only here would reach the
// default there and get no answer.
bool Contests::handles(SvrCmdId command) {
    switch (command) {
        case SVRCMD_CONTEST_LIST:
        case SVRCMD_CONTEST_DETAIL:
        case SVRCMD_CONTEST_RANK:
        case SVRCMD_SIGNUP:
        case SVRCMD_UNDO_SIGNUP:
        case SVRCMD_MY_RESULT_LIST:
        case SVRCMD_RANK_LIST:
        case SVRCMD_REFRESH_SIGN_NUM: return true;
        default: return false;
    }
}

void Contests::handle(Link::Id link, const Request& request, const Session& session) {
    // Each body is read whole before anything is done, so that a body that does not decode changes nothing.
    switch (request.command()) {
        case SVRCMD_CONTEST_LIST: {
            // The number is not used; decoding serves as the check of the body.
            kesh::decode<TNumber>(request.body);
            TResponseGetContestList answer{.iResultID = SVR_RESULT_OK};
            for (const Contest& contest : m_contests) answer.vecContests.push_back(baseInfo(contest));
            return m_outbox.answer(link, SVRCMD_CONTEST_LIST, answer);
        }
        case SVRCMD_CONTEST_DETAIL: {
            const auto asked = kesh::decode<TRequestContest>(request.body);
            const Contest* contest = find(asked.iContestID);
            if (!contest)
                return m_outbox.answer(link, SVRCMD_CONTEST_DETAIL,
                                       TResponseGetContestDetail{.iResultID = kNoSuchContest});
            return m_outbox.answer(link, SVRCMD_CONTEST_DETAIL,
                                   TResponseGetContestDetail{.iResultID = SVR_RESULT_OK,
                                                             .stDetailInfo = detail(*contest, session.uin)});
        }
        case SVRCMD_CONTEST_RANK: {
            const auto asked = kesh::decode<TRequestContest>(request.body);
            if (!find(asked.iContestID))
                return m_outbox.answer(link, SVRCMD_CONTEST_RANK,
                                       TResponseGetContestRank{.iResultID = kNoSuchContest});
            return m_outbox.answer(
                link, SVRCMD_CONTEST_RANK,
                TResponseGetContestRank{.iResultID = SVR_RESULT_OK, .stRankList = ranking(asked.iContestID)});
        }
        case SVRCMD_SIGNUP: {
            const auto asked = kesh::decode<TRequestContest>(request.body);
            // The code that signUp returns goes out unchanged as the result, so its values are
            // part of what the client sees.
            return m_outbox.answer(link, SVRCMD_SIGNUP,
                                   TResponseResult{.iResultID = signUp(session.uin, asked.iContestID)});
        }
        case SVRCMD_UNDO_SIGNUP: {
            const auto asked = kesh::decode<TRequestContest>(request.body);
            const bool done = withdraw(session.uin, asked.iContestID);
            return m_outbox.answer(link, SVRCMD_UNDO_SIGNUP,
                                   TResponseUndoSignUp{.iResultID = done ? SVR_RESULT_OK : kFailed});
        }
        case SVRCMD_REFRESH_SIGN_NUM: {
            const auto asked = kesh::decode<TRequestContest>(request.body);
            // An unknown contest is answered with a count of 0, since signUp takes no sign-up for
            // one.
            const bool known = find(asked.iContestID) != nullptr;
            return m_outbox.answer(
                link, SVRCMD_REFRESH_SIGN_NUM,
                TResponsePollingSignStatus{
                    .iResultID = known ? SVR_RESULT_OK : kNoSuchContest,
                    .stSignStatus = {.iSignNum = static_cast<int32_t>(signedUp(asked.iContestID).size())}});
        }
        case SVRCMD_MY_RESULT_LIST: {
            kesh::decode<TNumber>(request.body);
            TResponseGetMyContentResultList answer{.iResultID = SVR_RESULT_OK};
            // Covers the player's rounds in every contest, in the order they were added. The user
            // id comes from the session, so a player gets only their own.
            for (const RoundRecord& record : m_records.all()) {
                if (record.uin == session.uin) answer.vecRoundRecords.push_back(roundRecord(record));
            }
            return m_outbox.answer(link, SVRCMD_MY_RESULT_LIST, answer);
        }
        case SVRCMD_RANK_LIST: {
            const int type = kesh::decode<TNumber>(request.body).iValue;
            // This check also guards hallRanking, which uses the type as an index into its
            // category names. The type goes back in the answer even when it is refused.
            const bool known = type >= 1 && type <= 6;
            return m_outbox.answer(
                link, SVRCMD_RANK_LIST,
                TResponseGetRank{.iResultID = known ? SVR_RESULT_OK : kFailed,
                                 .vecRankInfos = known ? hallRanking(type) : std::vector<TRankInfo>{},
                                 .iRankType = type});
        }
        default: return;
    }
}

// Signing up

int32_t Contests::signUp(uint32_t uin, int contestId) {
    const Contest* contest = find(contestId);
    // A contest that is over or not yet open gets the same answer as one that does not exist.
    if (!contest || contest->status != CONTEST_STATUS_RUNNING) return kNoSuchContest;
    // Asks the tables directly, because whereIs of this class reports a waiting sign-up before it
    // looks at them.
    if (m_tables.whereIs(uin).eGameState == GameState::GAME_STATE_CONTEST_PLAYING) return kStillPlaying;
    // One sign-up per player over all contests, not one per contest. whereIs relies on this when
    // it takes the first it finds.
    if (std::ranges::any_of(m_signUps, [&](const SignUp& signUp) { return signUp.uin == uin; }))
        return kAlreadySignedUp;
    m_signUps.push_back({contestId, uin});
    // Only the first sign-up starts the wait; later ones join it without making it longer. With a
    // first at 1000 and a second at 3000, the group is still due at 1000 + kGatherDelay.
    if (!m_gatherDue.contains(contestId)) m_gatherDue[contestId] = m_now + kGatherDelay;
    return SVR_RESULT_OK;
}

// Leaves the gathering wait running even when nobody is left. If it ends with no one signed up,
// seatGroup does nothing; someone who signs up before then gets only the rest of it.
bool Contests::withdraw(uint32_t uin, int contestId) {
    // Only one's own sign-up, and only for the contest it is for.
    return std::erase_if(m_signUps, [&](const SignUp& signUp) {
               return signUp.uin == uin && signUp.contestId == contestId;
           }) > 0;
}

// In the order of signing up, since signUp appends. seatGroup depends on that to seat whoever came
// first.
std::vector<uint32_t> Contests::signedUp(int contestId) const {
    std::vector<uint32_t> uins;
    for (const SignUp& signUp : m_signUps) {
        if (signUp.contestId == contestId) uins.push_back(signUp.uin);
    }
    return uins;
}

void Contests::step(Millis now) {
    // Set before anything else, because the calls below compare their due times with m_now and
    // count new delays from it.
    m_now = now;
    for (auto due = m_gatherDue.begin(); due != m_gatherDue.end();) {
        if (due->second > now) {
            ++due;
            continue;
        }
        const int contestId = due->first;
        // The entry goes before seatGroup runs, since seatGroup may set a new wait for the same
        // contest, and erasing afterwards would throw that away and leave the rest of the group
        // waiting.
        due = m_gatherDue.erase(due);
        seatGroup(contestId);
    }
    answerSeated();
    // endRound adds to the results that sendDueResults goes through, so it comes first: a result
    // already due then leaves in the same step.
    for (const Tables::EndedRound& ended : m_tables.takeEndedRounds()) endRound(ended);
    sendDueResults();
}

void Contests::sendDueResults() {
    // The predicate both sends and decides what to drop. A due result is dropped even when the
    // player has no link, so it is not sent again later.
    std::erase_if(m_resultsDue, [&](const DueResult& result) {
        if (result.due > m_now) return false;
        push(result.uin, SVRCMD_GAME_RESULT_INFO, TNotifyContestResultInfo{.stRoundRecord = result.record});
        return true;
    });
}

void Contests::seatGroup(int contestId) {
    // Whoever has gone since signing up is not seated: nobody would play for them from the start.
    std::erase_if(m_signUps, [&](const SignUp& signUp) {
        return signUp.contestId == contestId && !m_sessions.linkOf(signUp.uin);
    });
    std::vector<uint32_t> group = signedUp(contestId);
    // With nobody left, no table opens and no wait is set; the next sign-up starts a new one.
    if (group.empty()) return;
    // With six waiting for four seats, the first four are seated and two stay signed up. A group
    // may also be smaller than a table.
    if (group.size() > kSeatCount) group.resize(kSeatCount);
    // The seated lose their sign-up first. Otherwise they would be counted among those left over
    // just below, and whereIs would go on reporting them as signed up while they play.
    for (const uint32_t uin : group) withdraw(uin, contestId);
    // Those left over wait for the next table.
    if (!signedUp(contestId).empty()) m_gatherDue[contestId] = m_now + kGatherDelay;

    for (const uint32_t uin : group) {
        // The notice is sent before openContest, so it goes ahead of anything the opening of the
        // table sets off. The seat itself follows after kSeatAnswerDelay, through answerSeated.
        push(uin, SVRCMD_GAME_BEGIN_NOTIFY, TNotifyContestBegin{});
        m_answersDue.emplace_back(uin, m_now + kSeatAnswerDelay);
    }
    m_tables.openContest(contestId, group);
}

void Contests::answerSeated() {
    // Each due entry is dropped whether or not an answer went out, so a seat is announced at most
    // once. The table is looked up now and not remembered from seatGroup, because the player may
    // have left or sit at a table of another kind by this time.
    std::erase_if(m_answersDue, [&](const auto& due) {
        if (due.second > m_now) return false;
        const Table* table = m_tables.tableOf(due.first);
        const std::optional<Link::Id> link = m_sessions.linkOf(due.first);
        // Whoever left meanwhile, or has no link, has nothing to hear; one who comes back asks for the seat.
        if (table && table->contest() && table->seatOf(due.first) && link) {
            m_outbox.answer(*link, SVRCMD_SIT_DOWN,
                            table->sitDownAnswer(due.first, TarenZoneProto::SIT_MODE_JOIN_CONTEST));
        }
        return true;
    });
}

// The end of a round

void Contests::endRound(const Tables::EndedRound& ended) {
    const Table::ContestRound& round = ended.round;
    // A leaver of 0 means that there is no player to charge with the escape.
    if (round.endedEarly && round.leaver != 0) m_records.addEscape(round.leaver);
    // Taken once, so that all records of the round carry the same time.
    const int64_t time = wallNow();
    for (const SeatId seat : kSeats) {
        const Table::Seat& place = ended.seats[seat];
        // Computer players get no record and no message, but their totals still count in the ranks
        // below.
        if (place.kind != Table::SeatKind::Person) continue;
        const int total = round.totals[seat];
        // One more than the number of higher totals, so equal totals share a rank: 30, 10, 10 and
        // -50 give 1, 2, 2 and 4. The result stays within 1 to 4, which the two prize tables need.
        const int rank = 1 + static_cast<int>(std::ranges::count_if(
                                 round.totals, [&](int other) { return other > total; }));
        RoundRecord record{.uin = place.uin,
                           .contestId = round.contestId,
                           .time = time,
                           .rank = rank,
                           .skill = skillOf(total, round.boardsDone),
                           .boards = round.boardsDone,
                           .kind = round.endedEarly ? RECORD_KIND_ENDED_EARLY : RECORD_KIND_FINISHED};
        if (round.endedEarly) {
            // What was played counts a little; the places do not.
            record.coins = 2 * round.boardsDone;
            record.points = round.boardsDone / 4;
        } else {
            // Players who share a rank each get its full prize, so two at rank 1 both receive 60
            // coins, 12 points and a reward.
            record.coins = kCoinsByRank[rank - 1];
            record.points = kPointsByRank[rank - 1];
            record.rewards = rank == 1 ? 1 : 0;
        }
        // Saved before the player is told, and the file is rewritten for each person at the table.
        // The end is announced at once, the result itself only after kResultDelay.
        m_records.add(record);
        push(place.uin, SVRCMD_GAME_END_NOTIFY,
             TNotifyContestEnd{.iUnused0 = round.boardsDone, .iUnused1 = record.kind});
        m_resultsDue.push_back({place.uin, roundRecord(record), m_now + kResultDelay});
    }
    // The one who left hears how the round ended too, wherever they are now; it gains them nothing, and
    // their records keep only the escape.
    if (round.endedEarly && round.leaver != 0) {
        // This record is only sent and never handed to m_records, so it enters no ranking or
        // average. Rank, coins, points, rewards and skill keep their zeros.
        const RoundRecord left{.uin = round.leaver,
                               .contestId = round.contestId,
                               .time = time,
                               .boards = round.boardsDone,
                               .kind = RECORD_KIND_ENDED_EARLY};
        m_resultsDue.push_back({round.leaver, roundRecord(left), m_now + kResultDelay});
    }
}

void Contests::push(uint32_t uin, SvrCmdId command, const kesh::Structure auto& body) {
    // Without a link the message is dropped in silence; callers need not check. MSG_TYPE_NOTIFY
    // marks it as a message the client did not ask for.
    if (const std::optional<Link::Id> link = m_sessions.linkOf(uin))
        m_outbox.answer(*link,
                        Answer{.command = command, .body = kesh::encode(body), .type = MSG_TYPE_NOTIFY});
}

// What is shown

const Contests::Contest* Contests::find(int contestId) const {
    // The pointer leads into m_contests, so it holds only while that list is not changed. It is
    // null for an unknown id, which callers have to check for.
    const auto found = std::ranges::find(m_contests, contestId, &Contest::id);
    return found == m_contests.end() ? nullptr : &*found;
}

TContestBaseInfo Contests::baseInfo(const Contest& contest) const {
    // The name travels in sUnused2, which is therefore in use whatever it is called.
    return {.iContestID = contest.id,
            .iStatus = contest.status,
            .sUnused2 = contest.name,
            .iStartTime = contest.start,
            .iEndTime = contest.end,
            .sPicUrl = m_httpBase + "/contest/" + std::to_string(contest.id) + "/tile.png"};
}

TContestRankList Contests::ranking(int contestId) const {
    const Contest* contest = find(contestId);
    // Nobody has played a contest that has not begun.
    if (!contest || contest->status == CONTEST_STATUS_NOT_OPEN) return {};
    std::vector<TContestRankInfo> entries;
    for (const uint32_t uin : m_records.players()) {
        const Account* account = m_accounts.find(uin);
        const ContestFigures figures = m_records.figures(uin, wallNow(), contestId);
        // players lists everyone with a record in some contest, so those without a round in this
        // one are left out here, as are user ids that have no account.
        if (!account || figures.rounds == 0) continue;
        entries.push_back({.tUserID = accountUserId(*account),
                           .iContestCount = figures.rounds,
                           .iSkillIndex = figures.skill,
                           .sNickName = account->name});
    }
    for (const Resident& resident : kResidents) {
        const auto played = residentContestRank(residentIndex(resident), contestId);
        if (!played) continue;
        entries.push_back({.tUserID = residentUserId(resident),
                           .iContestCount = played->first,
                           .iSkillIndex = played->second,
                           .sNickName = std::string(resident.name)});
    }
    // Skill decides, then the number of rounds. Entries equal in both keep the order of adding,
    // which puts accounts before residents here, the reverse of hallRanking.
    std::ranges::stable_sort(entries, [](const TContestRankInfo& a, const TContestRankInfo& b) {
        return a.iSkillIndex != b.iSkillIndex ? a.iSkillIndex > b.iSkillIndex
                                              : a.iContestCount > b.iContestCount;
    });
    if (entries.size() > kMostRanked) entries.resize(kMostRanked);
    return {.vecRankInfos = entries};
}

TContestDetailInfo Contests::detail(const Contest& contest, uint32_t uin) const {
    TContestDetailInfo info{
        .stBaseInfo = baseInfo(contest),
        .stNotice = {.sUnused0 = contest.name,
                     .sRuleText = contest.rules,
                     .sPicUrl = m_httpBase + "/contest/" + std::to_string(contest.id) + "/notice.png",
                     .sFooterText = contest.footer,
                     .sRuleText2 = contest.rewards},
        .stRankList = ranking(contest.id),
        .iSignNum = static_cast<int32_t>(signedUp(contest.id).size())};
    for (const RoundRecord& record : m_records.of(uin, contest.id))
        info.vecRoundRecords.push_back(roundRecord(record));

    // Most of the result is about this contest alone; the level points further down are taken over
    // all contests.
    const ContestFigures inContest = m_records.figures(uin, wallNow(), contest.id);
    const ContestFigures overall = m_records.figures(uin, wallNow());
    TContestResultInfo& mine = info.stResultInfo;
    // Without an account the player's part keeps its default values, and the rest is still filled.
    if (const Account* account = m_accounts.find(uin)) mine.stPlayerInfo = m_lobby.playerInfo(*account);
    mine.iSkillIndex = inContest.skill;
    mine.iLevelPoints = overall.points;
    mine.iRoundCount = inContest.rounds;
    mine.iWeekCount = inContest.weekRounds;
    const auto& ranked = info.stRankList.vecRankInfos;
    const auto place = std::ranges::find_if(
        ranked, [&](const TContestRankInfo& entry) { return entry.tUserID.uUin == uin; });
    // The place in the list counted from 1, so offset 2 is rank 3. It is 0 for a player without a
    // round here, and also for one cut off below kMostRanked.
    mine.iRank = place == ranked.end() ? 0 : static_cast<int32_t>(place - ranked.begin()) + 1;
    const std::vector<uint32_t> waiting = signedUp(contest.id);
    info.bSignedUp = std::ranges::find(waiting, uin) != waiting.end();
    return info;
}

TContestRoundRecord Contests::roundRecord(const RoundRecord& record) const {
    // The contest's id travels in iUnused0, so that field must stay filled.
    return {.iUnused0 = record.contestId,
            .iUnused1 = 0,
            .iTime = static_cast<int32_t>(record.time),
            .iRank = record.rank,
            .iCoins = record.coins,
            .iContestPoints = record.points,
            .iRewardCount = record.rewards,
            .iSkillIndex = record.skill,
            .iBoardsDone = record.boards,
            .iRecordKind = static_cast<E_RECORD_KIND>(record.kind)};
}

std::vector<TRankInfo> Contests::hallRanking(int type) const {
    const int64_t now = wallNow();
    std::vector<TRankItemInfo> items;
    if (type == 2) {
        // The running contest's own ranking.
        const auto running = std::ranges::find(m_contests, CONTEST_STATUS_RUNNING, &Contest::status);
        if (running == m_contests.end()) return {};
        // These entries come sorted and cut from ranking, which is why this branch returns without
        // sortAndCut.
        for (const TContestRankInfo& entry : ranking(running->id).vecRankInfos) {
            items.push_back({.tUserID = entry.tUserID,
                             .sNickName = entry.sNickName,
                             .iValueA = entry.iSkillIndex,
                             .iValueB = entry.iContestCount});
        }
        return {TRankInfo{.sCategoryName = running->name, .vecItems = items}};
    }

    const int64_t monday = weekStart(now);
    // A: what is ranked; B: the count beside it (contests, or wins for personal points).
    const auto add = [&](const TUserID& id, const std::string& name, int a, int b) {
        items.push_back({.tUserID = id, .sNickName = name, .iValueA = a, .iValueB = b});
    };
    for (const Resident& resident : kResidents) {
        const std::size_t i = residentIndex(resident);
        const ContestFigures figures = residentContestFigures(i);
        const TUserID id = residentUserId(resident);
        const std::string name(resident.name);
        switch (type) {
            case 1: {
                // residentLastWeek gives rounds before skill, while add takes the ranked value
                // first, so the two change places.
                const auto [rounds, skill] = residentLastWeek(i);
                add(id, name, skill, rounds);
                break;
            }
            case 3: add(id, name, figures.skill, figures.rounds); break;
            case 4: add(id, name, figures.points, figures.rounds); break;
            case 5: add(id, name, figures.coins, figures.rounds); break;
            case 6: {
                const TPlayerInfo record = residentPlayerInfo(resident, m_httpBase);
                add(id, name, static_cast<int>(record.lPoints), record.iWinCount);
                break;
            }
            default: break;
        }
    }
    for (const Account& account : m_accounts.all()) {
        const TUserID id = accountUserId(account);
        if (type == 6) {
            // Whoever has finished a board is ranked by their points.
            if (account.wins + account.losses + account.draws + account.escapes > 0 || account.points > 0)
                add(id, account.name, static_cast<int>(account.points), account.wins);
            continue;
        }
        // Last week runs from the Monday before to this week's Monday, which is not included: a
        // round at exactly this Monday 00:00 belongs to the current week. The other types take all
        // rounds of the player.
        const ContestFigures figures = type == 1
                                           ? m_records.figuresBetween(account.uin, monday - 7 * kDay, monday)
                                           : m_records.figures(account.uin, now);
        if (figures.rounds == 0) continue;
        switch (type) {
            // Types 1 and 3 can share a case because the figures above were already chosen by
            // type.
            case 1:
            case 3: add(id, account.name, figures.skill, figures.rounds); break;
            case 4: add(id, account.name, figures.points, figures.rounds); break;
            case 5: add(id, account.name, figures.coins, figures.rounds); break;
            default: break;
        }
    }
    sortAndCut(items);
    constexpr const char* kCategories[] = {"", "上周排名", "", "牌技指数", "比赛积分", "桥币", "个人积分"};
    // Type is used as the index unchecked, so it must be from 0 to 6; handle lets through 1 to 6,
    // and type 2 has returned above under the contest's own name.
    return {TRankInfo{.sCategoryName = kCategories[type], .vecItems = items}};
}

int64_t Contests::wallNow() const {
    // With a given start, time is that start plus m_now and moves only when step runs: a start at
    // second 1000000 and 2500 ms make 1000002. Records and week borders both use this clock, so
    // they agree with each other. Without a start, the system clock is read at each call.
    return seconds(m_started ? *m_started + m_now : std::chrono::system_clock::now());
}

GameState::TUserGameState Contests::whereIs(uint32_t uin) const {
    // The sign-up is looked at before the tables, so a player who waits for a contest while
    // sitting at another kind of table is reported as signed up.
    const auto signUp = std::ranges::find(m_signUps, uin, &SignUp::uin);
    // The room of the contest zone is the contest, as at its tables.
    if (signUp != m_signUps.end())
        return {.eGameState = GameState::GAME_STATE_CONTEST_SIGNUP,
                .iZoneID = ZONE_CONTEST,
                .iRoomID = signUp->contestId};
    return m_tables.whereIs(uin);
}

}  // namespace practice
