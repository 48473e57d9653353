#pragma once

#include <array>
#include <cstddef>

#include "rules/Calls.h"
#include "rules/Cards.h"
#include "rules/Seats.h"

// The small records that messages, table scenes and saved deals share. A `layout` is for the message codec.

/// One call of the auction, as a table scene keeps it.
struct DinyueInfo {
    ViewId view = VIEW_BOTTOM;
    CallByte call = kNoCall;

    bool operator==(const DinyueInfo&) const = default;
};

/// One trick.
struct tagTRICKINFO {
    static constexpr std::size_t kSize = 6;

    std::array<CardByte, kSeatCount> cards{};  ///< by seat
    SeatId leader = 0;
    SeatId winner = kNoSeat;  ///< no seat while the trick is open

    void layout(auto& wire, std::size_t at) {
        wire.u8(at, cards);
        wire.i8(at + 4, leader);
        wire.i8(at + 5, winner);
    }
    bool operator==(const tagTRICKINFO&) const = default;
};

/// A contract and, once the board has ended, its result.
struct tagROUNDINFO {
    SeatId declarer = 0;
    CardSuit trumps{};
    CallByte contract = kNoCall;
    Vulnerability vulnerability = VUL_NONE;
    DoubleState doubled = DOUBLE_NONE;
    int serverFigure = 0;  ///< the game server's own; only passed on
    SeatId openingLeader = 0;
    SeatId dealer = 0;

    int declarerTricks = 0;
    int margin = 0;           ///< over-tricks; negative for under-tricks
    int serverEndFigure = 0;  ///< the game server's own; only passed on
    int imps = 0;
    int adjustedScore = 0;

    void layout(auto& wire, std::size_t at) {
        wire.i32(at, declarer);
        wire.i8(at + 4, trumps);
        wire.i32(at + 5, contract);
        wire.i32(at + 9, vulnerability);
        wire.i32(at + 13, doubled);
        wire.i32(at + 17, serverFigure);
        wire.i8(at + 21, openingLeader);
        wire.i32(at + 22, dealer);
        wire.i32(at + 26, declarerTricks);
        wire.i32(at + 30, margin);
        wire.i32(at + 34, serverEndFigure);
        wire.i32(at + 38, imps);
        wire.i32(at + 42, adjustedScore);
    }
    bool operator==(const tagROUNDINFO&) const = default;
};
