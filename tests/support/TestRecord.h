/*
 * Fills a record by hand with one trick and four calls.
 */
#pragma once

#include "rules/DealRecord.h"

/// A short deal record in which neighbouring fields differ, so that a swap shows.
inline tagBRIDGERECORDER testRecord() {
    tagBRIDGERECORDER record;
    record.reserved = {70, -71};
    record.recordSeat = 2;
    record.firstCaller = VIEW_RIGHT;
    record.calls = {18, CALL_DOUBLE, CALL_PASS, CALL_PASS};
    // The counts are separate fields, so a change to the calls or tricks must be repeated in them.
    record.callCount = 4;
    // Marks all tricks as unplayed before the first is overwritten.
    record.tricks.fill(tagBRIDGERECORDER::kNoTrick);
    record.tricks[0] = {.cards = {0x11, 0x12, 0x1D, 0x4D}, .leader = 2, .winner = 3};
    record.trickCount = 1;
    // The same four cards as in the first trick.
    record.cardsPlayed = {{{0x11}, {0x12}, {0x1D}, {0x4D}}};
    record.roundInfo = {1, SUIT_HEARTS, 18, VUL_BOTH, DOUBLE_X, 72, 2, 0, 9, -1, 73, -5, 74};
    record.boardFigure = 75;
    record.northSouthTricks = 4;
    record.eastWestTricks = 9;
    record.northSeat = 3;
    record.resultBytes = {-128, 32, 10, 4, 5, 6, 7, 8, 9, 100, 127};
    // The first number is too large for a signed 32-bit integer, so a signed reading shows.
    record.users[0] = {4'000'000'000, "", "", -80, 81, 82, 83, 84, 1, 2};
    record.escapedSeat = 1;
    return record;
}
