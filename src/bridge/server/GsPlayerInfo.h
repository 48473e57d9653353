#pragma once

#include <cstdint>
#include <string>

#include "rules/Seats.h"

/// Who sits in a seat of the in-app table.
struct GsPlayerInfo {
    uint32_t uin = 0;
    std::string name;
    std::string headUrl;  ///< for a computer player, the name of one of the app's pictures
    int sex = 0;
    SeatId seat = kNoSeat;
};
