#pragma once

#include <cstdint>
#include <string>

#include "net/proto/CommProto.h"

// How the profile panels write a player's figures.
namespace profile {

/// Every game that the player has finished or left.
int64_t gamesOf(const TarenCommProto::TPlayerInfo& player);
/// The share of games won, cut down to a whole percent: "66%".
std::string wholeWinRate(const TarenCommProto::TPlayerInfo& player);
/// The same to two decimals: "66.67%".
std::string exactWinRate(const TarenCommProto::TPlayerInfo& player);
/// A value that the server keeps in hundredths of a percent, such as the contest skill: 1234 is "12.34%".
std::string hundredthsPercent(int64_t hundredths);
/// A percent to two decimals.
std::string twoDecimals(float percent);
/// The medal of a level from 1 to 13.
std::string levelPicture(int level);

}  // namespace profile
