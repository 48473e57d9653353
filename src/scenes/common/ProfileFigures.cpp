/*
 * Turns a player's counts and percentages into the text and picture names that the profile panels
 * show.
 */
#include "scenes/common/ProfileFigures.h"

#include <cstdio>

namespace profile {

namespace {

constexpr const char* kNoGames = "0%";

}  // namespace

int64_t gamesOf(const TarenCommProto::TPlayerInfo& player) {
    // In 64 bits, so that no counts from the server can overflow the sum.
    return int64_t{player.iWinCount} + player.iLoseCount + player.iEqualCount + player.iEscCount;
}

// Multiplies before dividing, since whole-number division would otherwise give 0: 5 wins in 7
// games make 500 / 7 = 71, "71%". No games gives "0%" instead of a division by zero.
std::string wholeWinRate(const TarenCommProto::TPlayerInfo& player) {
    const int64_t games = gamesOf(player);
    if (games <= 0) return kNoGames;
    return std::to_string(int64_t{player.iWinCount} * 100 / games) + "%";
}

std::string exactWinRate(const TarenCommProto::TPlayerInfo& player) {
    const int64_t games = gamesOf(player);
    if (games <= 0) return kNoGames;
    return twoDecimals(static_cast<float>(player.iWinCount) * 100 / static_cast<float>(games));
}

std::string hundredthsPercent(int64_t hundredths) {
    return twoDecimals(static_cast<float>(hundredths) / 100);
}

// Even the largest float has 39 digits before the point, so the text fits the buffer.
std::string twoDecimals(float percent) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.*f%s", 2, percent, "%");
    return text;
}

std::string levelPicture(int level) {
    return "bridge_common/level_" + std::to_string(level) + ".png";
}

}  // namespace profile
