#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "net/proto/CommProto.h"

namespace practice {

/// One person's result in one contest round, as the detail's record tab and the result push show it.
struct RoundRecord {
    uint32_t uin = 0;
    int contestId = 0;
    int64_t time = 0;  ///< seconds since 1970
    int rank = 0;      ///< among the round's four seats
    int coins = 0;
    int points = 0;  ///< contest points
    int rewards = 0;
    int skill = 0;  ///< skill index, in hundredths of a percent
    int boards = 0;
    int kind = 1;  ///< 1 finished, 3 ended early because a player left
};

/// A player's contest figures, summed over their rounds: what profiles and rankings show.
struct ContestFigures {
    int rounds = 0;
    int skill = 0;  ///< the rounds' average skill index, in hundredths of a percent
    int points = 0;
    int coins = 0;
    int escapes = 0;
    int weekRounds = 0;
    int weekSkill = 0;
};

/// The monday 00:00 UTC that begins the week of `time`, in seconds since 1970.
int64_t weekStart(int64_t time);

/// The contest round records of every account, in a file of the data folder replaced whole at each change,
/// and the figures drawn from them. A damaged file stops the server and is left as it is.
class ContestRecords {
public:
    explicit ContestRecords(const std::filesystem::path& folder);

    /// Adds the record and saves.
    void add(const RoundRecord& record);
    /// A player left a contest table before the round's end.
    void addEscape(uint32_t uin);

    const std::vector<RoundRecord>& all() const { return m_records; }
    /// The player's rounds of the contest, oldest first.
    std::vector<RoundRecord> of(uint32_t uin, int contestId) const;
    /// Over every contest, or one. "This week" is the week of `now`.
    ContestFigures figures(uint32_t uin, int64_t now, std::optional<int> contestId = {}) const;
    /// Figures from the rounds between the two times only.
    ContestFigures figuresBetween(uint32_t uin, int64_t from, int64_t to) const;
    /// The players who have a record, in the order of their first.
    std::vector<uint32_t> players() const;

    /// Writes the figures into a profile's contest fields.
    static void fill(TarenCommProto::TPlayerInfo& info, const ContestFigures& figures);

private:
    void save() const;

    std::filesystem::path m_file;
    std::vector<RoundRecord> m_records;
    std::vector<std::pair<uint32_t, int>> m_escapes;  ///< escapes by user id
};

/// What the computer-played residents have done in contests, so that rankings and profiles are full on a
/// fresh server. Figures differ from one resident to the next; `index` counts from the first resident.
ContestFigures residentContestFigures(std::size_t index);
/// A resident's rounds and average skill index in one contest; nothing for a contest they did not play.
std::optional<std::pair<int, int>> residentContestRank(std::size_t index, int contestId);
/// A resident's figures in the week before this one.
std::pair<int, int> residentLastWeek(std::size_t index);

}  // namespace practice
