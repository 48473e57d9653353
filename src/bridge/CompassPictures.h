#pragma once

#include "rules/Seats.h"

/// The round badge of a compass position.
constexpr const char* compassPicture(Compass compass) {
    constexpr const char* kPictures[kSeatCount] = {"gameLayer/North.png", "gameLayer/East.png",
                                                   "gameLayer/South.png", "gameLayer/West.png"};
    return isSeat(compass) ? kPictures[compass] : "";
}

/// The compass position as players read it.
constexpr const char* compassLetter(Compass compass) {
    constexpr const char* kLetters[kSeatCount] = {"北", "东", "南", "西"};
    return isSeat(compass) ? kLetters[compass] : "";
}
