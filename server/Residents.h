#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "net/proto/GameState.h"

namespace practice {

/// The players whom the computer plays on the practice server, so that a lone player finds friends in every
/// state the friend list can show: some wait at a table that can be joined, some play at one that can be
/// watched, some watch, some are in a contest, idle or away. Every account counts them among its friends.
struct Resident {
    /// What the resident is doing. The tables seat those who wait, play or watch when the server starts.
    enum class Activity { Waiting, Playing, Watching, ContestPlaying, ContestSignUp, Idle, Offline };

    uint32_t uin = 0;
    std::string_view name;
    Activity activity = Activity::Idle;
};

/// Resident user ids lie above the computer seats' (9 and below) and below the accounts' (10001 and above).
inline constexpr uint32_t kFirstResidentUin = 5001;

/// Forty-five residents: enough for three pages of friends.
inline constexpr auto kResidents = [] {
    using enum Resident::Activity;
    constexpr std::string_view names[] = {
        "梅花老张", "方块小李", "红心阿美", "黑桃王叔", "无将高手", "老桥友", "周末牌友", "晨练刘姐",
        "桥牌新秀", "牌桌常客", "小雨",     "大海",     "夕阳红",   "陈教练", "飞飞",     "阿强",
        "静静",     "老孙",     "甜甜圈",   "小马哥",   "赵大夫",   "钱老师", "孙悟空迷", "李工",
        "周周",     "吴阿姨",   "郑师傅",   "王小二",   "冯先生",   "陈同学", "褚老板",   "卫队长",
        "蒋大爷",   "沈姐姐",   "韩梅梅",   "杨过",     "朱小妹",   "秦老",   "尤克里",   "许多多",
        "何必",     "吕布布",   "施主",     "张三丰",   "曹操操"};
    // The first few of each kind, so that the first page shows every kind of row.
    constexpr Resident::Activity kinds[] = {Waiting, Playing, Watching, ContestPlaying, ContestSignUp,
                                            Idle,    Offline, Waiting,  Playing,        Offline};
    std::array<Resident, std::size(names)> residents{};
    for (std::size_t i = 0; i < residents.size(); ++i) {
        residents[i] = {.uin = kFirstResidentUin + static_cast<uint32_t>(i),
                        .name = names[i],
                        .activity = i < std::size(kinds) ? kinds[i] : (i % 3 == 0 ? Offline : Idle)};
    }
    return residents;
}();

/// Where the tables say a player is: what the friend list shows beside a friend.
class Whereabouts {
public:
    virtual ~Whereabouts() = default;
    /// The kind of game state with the zone, room and table; GAME_STATE_NONE for one at no table.
    virtual GameState::TUserGameState whereIs(uint32_t uin) const = 0;
};

}  // namespace practice
