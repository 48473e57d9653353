#pragma once

#include <array>
#include <vector>

#include "rules/Records.h"
#include "rules/TableState.h"
#include "rules/messages/Codec.h"

// What only an online table sends: players who leave, come back, watch or hand over to auto-play.

/// A seat's auto-play was switched.
struct TrusteeMsg {
    static constexpr GameCmdId kId = CMD_TRUSTEE;
    static constexpr std::size_t kSize = 3;
    static constexpr int kOn = 1;

    SeatId seat = 0;
    int state = 0;  ///< anything but kOn is off

    void layout(auto& wire) {
        wire.i8(1, seat);
        wire.i8(2, state);
    }
    bool isValid() const { return isSeat(seat); }
};

/// No table scene shows this one.
struct NotifyScoreMsg {
    static constexpr GameCmdId kId = CMD_NOTIFY_SCORE;
    static constexpr std::size_t kSize = 2;

    int score = 0;

    void layout(auto& wire) { wire.i8(1, score); }
    bool isValid() const { return true; }
};

/// A player left in the middle of a board.
struct EscapeMsg {
    static constexpr GameCmdId kId = CMD_NOTIFY_ESCAPE;
    static constexpr std::size_t kSize = 14;

    SeatId seat = 0;  ///< may be no seat
    int firstFigure = 0;
    int points = 0;  ///< for each player who stayed
    int lastFigure = 0;

    void layout(auto& wire) {
        wire.i8(1, seat);
        wire.i32(2, firstFigure);
        wire.i32(6, points);
        wire.i32(10, lastFigure);
    }
    bool isValid() const;
};

/// Turns one seat's hand face up.
struct ShowHandMsg {
    static constexpr GameCmdId kId = CMD_SHOW_HAND;
    static constexpr std::size_t kSize = 17;

    CardList cards;
    SeatId seat = 0;
    int extra = 0;

    void layout(auto& wire) {
        wire.length8(1, cards, kHandSize);
        wire.u8(2, cards);
        wire.i8(15, seat);
        wire.i8(16, extra);
    }
    bool isValid() const;
};

/// The cards that lie on the table in the current trick.
struct OpenTrick {
    std::array<CardByte, kSeatCount> cards{};  ///< by seat; no card for a seat that has yet to play

    /// A card counts only when the seat's mark is above zero.
    void layout(auto& wire, std::size_t marksAt, std::size_t cardsAt, std::size_t stride) {
        for (const SeatId seat : kSeats) {
            int mark = cards[seat] != kNoCard;
            wire.i8(marksAt + seat, mark);
            if (mark > 0) wire.u8(cardsAt + stride * seat, cards[seat]);
        }
    }
};

/// The cards of the running board, for a player who comes back.
struct ReplayMsg {
    static constexpr GameCmdId kId = CMD_NOTIFY_REPLAY;
    static constexpr std::size_t kSize = 267;

    TableState state = TableState::Idle;
    CardList cards;  ///< the receiver's
    OpenTrick trick;
    SeatId seatOnTurn = 0;                    ///< may be no seat at an idle table
    std::array<int, kSeatCount> handSizes{};  ///< by seat
    int contestBoardNumber = 0;

    void layout(auto& wire) {
        wire.i32(26, state);
        wire.length8(30, cards, kHandSize);
        wire.u8(31, cards);
        trick.layout(wire, 177, 181, 18);
        wire.i8(254, seatOnTurn);
        wire.i8(259, handSizes);
        wire.i32(263, contestBoardNumber);
    }
    bool isValid() const;
};

/// The cards of the running board, for a player who starts watching.
struct WatcherMsg {
    static constexpr GameCmdId kId = CMD_NOTIFY_WATCHER;
    static constexpr std::size_t kSize = 199;

    TableState state = TableState::Idle;
    SeatId seatOnTurn = 0;  ///< may be no seat at an idle table
    int secondsLeft = 0;
    SeatId dummy = kNoSeat;
    /// By seat. A card that lies face down is zero, or negative as a signed byte.
    std::array<CardList, kSeatCount> hands;
    OpenTrick trick;
    int contestBoardNumber = 0;

    void layout(auto& wire) {
        wire.i32(5, state);
        wire.i8(13, seatOnTurn);
        wire.i32(18, secondsLeft);
        wire.i8(22, dummy);
        for (const SeatId seat : kSeats) {
            wire.length8(27 + seat, hands[seat], kHandSize);
            wire.u8(31 + kHandSize * seat, hands[seat]);
        }
        trick.layout(wire, 139, 143, 13);
        wire.i32(195, contestBoardNumber);
    }
    bool isValid() const;
};

/// The calls, the finished tricks and the contract of the running board.
struct HistoryMsg {
    static constexpr GameCmdId kId = CMD_HISTORY;
    static constexpr std::size_t kSize = 666;
    static constexpr int kMostCalls = 128;

    TableState state = TableState::Idle;
    std::vector<CallByte> calls;  ///< from the dealer on
    std::vector<tagTRICKINFO> tricks;
    tagROUNDINFO round;  ///< before the play it may name no contract, declarer or leader
    int boardFigure = 0;
    int northSouthTricks = 0;
    int eastWestTricks = 0;
    SeatId north = 0;

    void layout(auto& wire) {
        wire.i32(1, state);
        wire.length32(518, calls, kMostCalls);
        for (std::size_t i = 0; i < calls.size(); ++i) wire.u8(6 + 4 * i, calls[i]);
        wire.length32(600, tricks, kTricksPerBoard);
        for (std::size_t i = 0; i < tricks.size(); ++i) tricks[i].layout(wire, 522 + tagTRICKINFO::kSize * i);
        round.layout(wire, 604);
        wire.i32(650, boardFigure);
        wire.i32(654, northSouthTricks);
        wire.i32(658, eastWestTricks);
        wire.i32(662, north);
    }
    bool isValid() const;
};
