#pragma once

// The pictures that calls and contracts are written with, all drawn for a light ground.
// Where there is nothing to show the name is empty, which loads as no picture.

#include <string>

#include "rules/Calls.h"

/// The pictures for the auction's grid, or those for a contract that stands by itself.
enum class CallPictureSet { Grid, Contract };

inline constexpr const char* kPassPicture = "pass_zi.png";

/// What tells the names of the two sets apart.
inline std::string pictureMarkOf(CallPictureSet set) {
    return set == CallPictureSet::Grid ? "" : "2";
}

/// The bid's level, in the colour of its strain.
inline std::string levelPicture(int bid, CallPictureSet set = CallPictureSet::Contract) {
    if (!isBid(bid)) return {};
    const bool isRed = strainOf(bid) == STRAIN_DIAMONDS || strainOf(bid) == STRAIN_HEARTS;
    return (isRed ? "hong" : "hei") + pictureMarkOf(set) + "_" + std::to_string(getCallNum(bid)) + ".png";
}

inline std::string strainPicture(int bid, CallPictureSet set = CallPictureSet::Contract) {
    if (!isBid(bid)) return {};
    return "dingyue" + pictureMarkOf(set) + "_" + std::to_string(strainOf(bid)) + ".png";
}

/// An X, or two.
inline std::string doublePicture(DoubleState doubled, CallPictureSet set = CallPictureSet::Contract) {
    if (doubled != DOUBLE_X && doubled != DOUBLE_XX) return {};
    return (doubled == DOUBLE_X ? "2_zi" : "4_zi") + pictureMarkOf(set) + ".png";
}
