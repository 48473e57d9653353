#pragma once

/// A seat at the table, from 0 to 3, clockwise. Which of them is North differs from table to table.
using SeatId = int;

constexpr int kSeatCount = 4;
constexpr SeatId kSeats[] = {0, 1, 2, 3};
constexpr SeatId kNoSeat = -1;

/// Where a seat is drawn. The local player, or the watched one, is at the bottom.
enum ViewId : int { VIEW_BOTTOM = 0, VIEW_LEFT = 1, VIEW_TOP = 2, VIEW_RIGHT = 3 };
constexpr ViewId kViews[] = {VIEW_BOTTOM, VIEW_LEFT, VIEW_TOP, VIEW_RIGHT};

enum Compass : int { COMPASS_NORTH = 0, COMPASS_EAST = 1, COMPASS_SOUTH = 2, COMPASS_WEST = 3 };

enum Vulnerability : int { VUL_NONE = 0, VUL_NS = 1, VUL_EW = 2, VUL_BOTH = 3 };

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

/// The seat to the left, whose turn comes next.
constexpr SeatId getNextSpeakSeatid(SeatId seat) {
    return (seat + 1) % kSeatCount;
}

constexpr ViewId nextView(ViewId view) {
    return static_cast<ViewId>(getNextSpeakSeatid(view));
}

/// The seat's partner.
constexpr SeatId getPairPlayer(SeatId seat) {
    return (seat + 2) % kSeatCount;
}

constexpr bool onSameSide(SeatId seat, SeatId other) {
    return seat == other || getPairPlayer(seat) == other;
}

/// The compass position of a view, when North is drawn at `north`.
constexpr Compass compassOf(ViewId view, ViewId north) {
    return static_cast<Compass>((view - north + kSeatCount) % kSeatCount);
}

constexpr bool isNorthSouth(Compass compass) {
    return compass == COMPASS_NORTH || compass == COMPASS_SOUTH;
}

constexpr bool isVulnerable(Compass compass, Vulnerability vulnerability) {
    return vulnerability == VUL_BOTH || vulnerability == (isNorthSouth(compass) ? VUL_NS : VUL_EW);
}

/// The vulnerability as players read it.
constexpr const char* vulnerabilityText(Vulnerability vulnerability) {
    constexpr const char* kTexts[] = {"双方无局", "南北有局", "东西有局", "双方有局"};
    return vulnerability >= VUL_NONE && vulnerability <= VUL_BOTH ? kTexts[vulnerability] : "";
}

/// Boards are numbered from 1 to 16, in which each dealer meets each vulnerability once.
constexpr int kBoardsPerCycle = 16;

constexpr Compass dealerOfBoard(int boardNumber) {
    return static_cast<Compass>((boardNumber - 1) % kSeatCount);
}

constexpr Vulnerability vulnerabilityOfBoard(int boardNumber) {
    constexpr Vulnerability kCycle[kBoardsPerCycle] = {
        VUL_NONE, VUL_NS,   VUL_EW,   VUL_BOTH,  // boards 1 to 4
        VUL_NS,   VUL_EW,   VUL_BOTH, VUL_NONE,  // 5 to 8
        VUL_EW,   VUL_BOTH, VUL_NONE, VUL_NS,    // 9 to 12
        VUL_BOTH, VUL_NONE, VUL_NS,   VUL_EW,    // 13 to 16
    };
    return kCycle[(boardNumber - 1) % kBoardsPerCycle];
}
