#include <algorithm>
#include <span>

#include "util/Utils.h"

namespace {

struct Level {
    int64_t from;
    int number;
    const char* title;
};

// A master level is reached by passing its mark, though its progress bar starts on the mark.
constexpr Level kMasterLevels[] = {
    {0, 1, "梅花初级大师"},        {10, 2, "方块初级大师"},      {20, 3, "红心初级大师"},
    {50, 4, "黑桃初级大师"},       {100, 5, "梅花中级大师"},     {200, 6, "方块中级大师"},
    {500, 7, "红心中级大师"},      {1'000, 8, "黑桃中级大师"},   {2'000, 9, "一星国家大师"},
    {5'000, 10, "二星国家大师"},   {10'000, 11, "三星国家大师"}, {50'000, 12, "四星国家大师"},
    {100'000, 13, "五星终身大师"},
};
constexpr int64_t kEndOfLastBar = 200'000;
constexpr int64_t kLeastPercent = 5;
constexpr int64_t kMostPercent = 95;

constexpr Level kContestLevels[] = {
    {0, 1, "无级牌手"},     {100, 2, "有级牌手"},   {500, 3, "中级牌手"},    {2'500, 4, "高级牌手"},
    {4'000, 5, "朵朵好手"}, {6'000, 6, "朵朵高手"}, {7'600, 13, "朵朵大师"},
};

constexpr Level kOlderRanks[] = {
    {0, 1, "草民"},      {1'100, 2, "县丞"},    {1'200, 3, "县令"},  {1'300, 4, "都尉"}, {1'400, 5, "校尉"},
    {1'500, 6, "常侍"},  {1'600, 7, "中郎将"},  {1'700, 8, "太守"},  {1'800, 9, "刺史"}, {2'000, 10, "将军"},
    {2'200, 11, "太尉"}, {2'400, 12, "大将军"}, {2'600, 13, "霸王"},
};

constexpr int kLastStage = 20;

/// The highest level whose mark the points have reached; the first for points below every mark.
const Level& levelOf(int64_t points, std::span<const Level> levels) {
    const auto above = std::find_if(levels.begin() + 1, levels.end(),
                                    [points](const Level& level) { return points < level.from; });
    return *std::prev(above);
}

int entitle(const Level& level, std::string& title) {
    title += level.title;
    return level.number;
}

}  // namespace

int Utils::getLvIndex(int64_t points, std::string& title) {
    return entitle(levelOf(std::max<int64_t>(points, 0) - 1, kMasterLevels), title);
}

int Utils::getLvIndex(int64_t points) {
    std::string unused;
    return getLvIndex(points, unused);
}

int Utils::getLvPercent(int64_t points) {
    points = std::clamp<int64_t>(points, 0, kEndOfLastBar);
    const Level& level = levelOf(points, kMasterLevels);
    const Level* next = &level + 1;
    const int64_t end = next == std::end(kMasterLevels) ? kEndOfLastBar : next->from;
    const int64_t percent = 100 * (points - level.from) / (end - level.from);
    return static_cast<int>(std::clamp(percent, kLeastPercent, kMostPercent));
}

int Utils::getMatchLevel(int64_t points, std::string& title) {
    return entitle(levelOf(points, kContestLevels), title);
}

int Utils::loadLevel(int64_t points, std::string& title) {
    return entitle(levelOf(points, kOlderRanks), title);
}

int Utils::loadBarrier(int level, int rank, std::string& title) {
    const int stage = std::min(level, kLastStage);
    if (rank > 0) {
        title += "山顶赛第" + std::to_string(rank) + "名";
    } else if (stage > 0) {
        title += "最佳-第" + std::to_string(stage) + "关";
    } else {
        title += "暂无战绩";
    }
    return stage;
}
