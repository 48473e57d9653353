/*
 * Holds the contest round results in memory, mirrors them to one JSON file and works out figures
 * from them. The constructor loads the file; add and addEscape change memory first and then
 * rewrite the file through save. Averages and totals are not stored: sum goes through the records
 * at each question, so the figures follow the records by themselves. The resident functions at the
 * end read no records: they compute from the index alone, so a resident shows the same figures
 * after every restart.
 */
#include "server/ContestRecords.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "server/WholeFile.h"

namespace practice {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "contests.json";
constexpr int64_t kDay = 24 * 60 * 60;

// The keys here and in fromJson have to match. A key renamed on one side makes the next start fail
// on a file this code wrote.
json toJson(const RoundRecord& record) {
    return {{"uin", record.uin},         {"contest", record.contestId}, {"time", record.time},
            {"rank", record.rank},       {"coins", record.coins},       {"points", record.points},
            {"rewards", record.rewards}, {"skill", record.skill},       {"boards", record.boards},
            {"kind", record.kind}};
}

// at() throws for a missing key, so an entry that lacks a field fails the load instead of passing
// with zeros. A new field read this way also needs the older entries to have it.
RoundRecord fromJson(const json& entry) {
    return {.uin = entry.at("uin").get<uint32_t>(),
            .contestId = entry.at("contest").get<int>(),
            .time = entry.at("time").get<int64_t>(),
            .rank = entry.at("rank").get<int>(),
            .coins = entry.at("coins").get<int>(),
            .points = entry.at("points").get<int>(),
            .rewards = entry.at("rewards").get<int>(),
            .skill = entry.at("skill").get<int>(),
            .boards = entry.at("boards").get<int>(),
            .kind = entry.at("kind").get<int>()};
}

/// Sums the records that `counts` takes.
ContestFigures sum(const std::vector<RoundRecord>& records, uint32_t uin, auto counts) {
    // Fills only rounds, skill, points and coins; the week and escape fields stay zero for the
    // caller to set.
    ContestFigures figures;
    int64_t skills = 0;
    for (const RoundRecord& record : records) {
        if (record.uin != uin || !counts(record)) continue;
        ++figures.rounds;
        skills += record.skill;
        figures.points += record.points;
        figures.coins += record.coins;
    }
    // The average drops its fraction: skills of 5000, 5100 and 5102 give 15202 / 3 = 5067. Without
    // rounds the skill stays 0, and the division by zero is avoided.
    if (figures.rounds > 0) figures.skill = static_cast<int>(skills / figures.rounds);
    return figures;
}

}  // namespace

int64_t weekStart(int64_t time) {
    // Rounds down for times before 1970 too: -1 becomes -86400 / 86400 = day -1, where plain
    // division would give day 0.
    const int64_t day = (time >= 0 ? time : time - kDay + 1) / kDay;
    // 1 January 1970 was a Thursday: three days after a Monday.
    const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    // Day 0 is three days past its Monday and gives -259200; day 4, itself a Monday, gives 4 *
    // 86400 = 345600.
    return (day - sinceMonday) * kDay;
}

ContestRecords::ContestRecords(const std::filesystem::path& folder) : m_file(folder / kFileName) {
    readJsonFile(m_file, [&](const json& file) {
        // Both lists must be present, even when empty, since at() throws for a missing one.
        for (const json& entry : file.at("rounds")) m_records.push_back(fromJson(entry));
        for (const json& entry : file.at("escapes"))
            m_escapes.emplace_back(entry.at("uin").get<uint32_t>(), entry.at("count").get<int>());
    });
}

void ContestRecords::add(const RoundRecord& record) {
    // Appending keeps the list in the order of adding, which of and players pass on. Nothing looks
    // for duplicates: a record added twice counts twice.
    m_records.push_back(record);
    save();
}

void ContestRecords::addEscape(uint32_t uin) {
    // Each user id has at most one pair, so the first match is the whole count.
    const auto found = std::ranges::find(m_escapes, uin, &std::pair<uint32_t, int>::first);
    if (found == m_escapes.end()) {
        m_escapes.emplace_back(uin, 1);
    } else {
        ++found->second;
    }
    save();
}

std::vector<RoundRecord> ContestRecords::of(uint32_t uin, int contestId) const {
    std::vector<RoundRecord> found;
    std::ranges::copy_if(m_records, std::back_inserter(found), [&](const RoundRecord& record) {
        return record.uin == uin && record.contestId == contestId;
    });
    return found;
}

ContestFigures ContestRecords::figures(uint32_t uin, int64_t now, std::optional<int> contestId) const {
    const auto inContest = [&](const RoundRecord& record) {
        return !contestId || record.contestId == *contestId;
    };
    ContestFigures figures = sum(m_records, uin, inContest);
    const int64_t monday = weekStart(now);
    // The week has a lower bound only, so a record dated after `now` counts in it as well.
    const ContestFigures week = sum(m_records, uin, [&](const RoundRecord& record) {
        return inContest(record) && record.time >= monday;
    });
    figures.weekRounds = week.rounds;
    figures.weekSkill = week.skill;
    // Escapes are kept per player, not per contest, so this number is the same whichever contest
    // was asked for.
    const auto escapes = std::ranges::find(m_escapes, uin, &std::pair<uint32_t, int>::first);
    if (escapes != m_escapes.end()) figures.escapes = escapes->second;
    return figures;
}

ContestFigures ContestRecords::figuresBetween(uint32_t uin, int64_t from, int64_t to) const {
    // `from` is included and `to` is not, so a round on the border of two adjoining spans counts
    // in one of them.
    return sum(m_records, uin,
               [&](const RoundRecord& record) { return record.time >= from && record.time < to; });
}

std::vector<uint32_t> ContestRecords::players() const {
    std::vector<uint32_t> uins;
    for (const RoundRecord& record : m_records) {
        if (std::ranges::find(uins, record.uin) == uins.end()) uins.push_back(record.uin);
    }
    return uins;
}

void ContestRecords::fill(TarenCommProto::TPlayerInfo& info, const ContestFigures& figures) {
    info.iContestSkillScore = figures.skill;
    info.iContestScore = figures.points;
    info.iContestQiaoB = figures.coins;
    info.iContestRoundCount = figures.rounds;
    info.iContestEscCount = figures.escapes;
    info.iContestWeekRoundCount = figures.weekRounds;
    info.iContestWeekSkillScore = figures.weekSkill;
}

void ContestRecords::save() const {
    json rounds = json::array();
    for (const RoundRecord& record : m_records) rounds.push_back(toJson(record));
    json escapes = json::array();
    for (const auto& [uin, count] : m_escapes) escapes.push_back({{"uin", uin}, {"count", count}});
    const std::string text = json{{"rounds", rounds}, {"escapes", escapes}}.dump(1) + "\n";
    // The records live on in memory, and the next change tries again.
    if (!writeWholeFile(m_file, text)) std::cerr << "practice-server: cannot write " << m_file << "\n";
}

ContestFigures residentContestFigures(std::size_t index) {
    const int i = static_cast<int>(index);
    // The remainders keep the values in range: rounds from 4 to 40, skill from 4150 to 8449. Index
    // 1 gives 11 rounds at 4763.
    ContestFigures figures{.rounds = 4 + (i * 7) % 37, .skill = 4150 + (i * 613) % 4300};
    figures.points = figures.rounds * 4 + (i * 13) % 41;
    figures.coins = figures.rounds * 26 + (i * 97) % 400;
    figures.escapes = i % 5 == 0 ? 1 : 0;
    figures.weekRounds = (i * 5) % 7;
    figures.weekSkill = figures.weekRounds > 0 ? figures.skill - 300 + (i * 71) % 600 : 0;
    return figures;
}

std::optional<std::pair<int, int>> residentContestRank(std::size_t index, int contestId) {
    const int i = static_cast<int>(index);
    // About two residents in three played each contest.
    if ((i + contestId) % 3 == 0) return std::nullopt;
    // Rounds first, then skill: index 1 in contest 1 gives 1 + 2 = 3 rounds and 4000 + 1366 =
    // 5366.
    return std::pair{1 + (i * contestId + i) % 9, 4000 + (i * 389 + contestId * 977) % 5200};
}

std::pair<int, int> residentLastWeek(std::size_t index) {
    const int i = static_cast<int>(index);
    // The same order, rounds then skill: index 1 gives 4 rounds at 4757.
    return {1 + (i * 3) % 6, 4300 + (i * 457) % 4800};
}

}  // namespace practice
