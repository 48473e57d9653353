#pragma once

#include <array>

#include "rules/Records.h"
#include "rules/Scoring.h"
#include "rules/messages/Codec.h"

// What every table sends in the course of a board, in the order in which it first comes.

/// Opens a board.
struct RoundImpMsg {
    static constexpr GameCmdId kId = CMD_ROUND_IMP;
    static constexpr std::size_t kSize = 9;

    int boardFigure = 0;  ///< the game server's own; kept in the deal record
    SeatId north = 0;
    int northSouthTricks = 0;
    int eastWestTricks = 0;
    int extra = 0;

    void layout(auto& wire) {
        wire.i32(1, boardFigure);
        wire.i8(5, north);
        wire.i8(6, northSouthTricks);
        wire.i8(7, eastWestTricks);
        wire.i8(8, extra);
    }
    bool isValid() const;
};

/// The deal, as one player sees it.
struct SendCardsMsg {
    static constexpr GameCmdId kId = CMD_SEND_CARDS;
    static constexpr std::size_t kSize = 24;

    std::array<CardByte, kHandSize> cards{};  ///< in hand order; a short preset hand ends in empty slots
    std::array<int, kSeatCount> handSizes{kHandSize, kHandSize, kHandSize, kHandSize};  ///< by ViewId
    SeatId dealer = 0;

    void layout(auto& wire) {
        wire.u8(1, cards);
        wire.i8(19, handSizes);
        wire.i8(23, dealer);
    }
    bool isValid() const;
};

struct CallMsg {
    static constexpr GameCmdId kId = CMD_CALL;
    static constexpr std::size_t kSize = 4;

    CallByte call = kNoCall;
    SeatId seat = 0;
    SeatId closingSeat = kNoSeat;  ///< the same seat again when this call settled the contract

    void layout(auto& wire) {
        wire.u8(1, call);
        wire.i8(2, seat);
        wire.i8(3, closingSeat);
    }
    bool isValid() const;
};

/// Comes in place of the fourth pass, and ends the board.
struct PassedOutMsg {
    static constexpr GameCmdId kId = CMD_PASSED_OUT;
    static constexpr std::size_t kSize = 1;

    void layout(auto&) {}
    bool isValid() const { return true; }
};

/// The contract.
struct RoundInfoMsg {
    static constexpr GameCmdId kId = CMD_ROUND_INFO;
    static constexpr std::size_t kSize = 48;

    tagROUNDINFO round;
    int extra = 0;

    void layout(auto& wire) {
        round.layout(wire, 1);
        wire.i8(47, extra);
    }
    bool isValid() const;
};

/// The hand that is laid open at the opening lead.
struct DummyCardsMsg {
    static constexpr GameCmdId kId = CMD_DUMMY_CARDS;
    static constexpr std::size_t kSize = 17;
    static constexpr int kDummysHand = 1;
    static constexpr int kDeclarersHand = -1;  ///< shown to a player who is dummy

    CardList cards;
    int flag = kDummysHand;
    SeatId seat = 0;

    void layout(auto& wire) {
        wire.length8(1, cards, kHandSize);
        wire.u8(2, cards);
        wire.i8(15, flag);
        wire.i8(16, seat);
    }
    bool isValid() const;
};

/// A card was played.
struct OutCardMsg {
    static constexpr GameCmdId kId = CMD_OUT_CARD;
    static constexpr std::size_t kSize = 26;
    static constexpr SeatId kBoardOver = 4;

    std::array<CardByte, 18> cards{};  ///< bridge plays only the first
    int count = 1;
    SeatId nextSeat = 0;  ///< kBoardOver after the last card
    SeatId seat = 0;
    int flag = 0;
    int cardsLeft = 0;
    SeatId winner = kNoSeat;  ///< no seat while the trick is open
    SeatId leader = 0;

    void layout(auto& wire) {
        wire.u8(1, cards);
        wire.i8(19, count);
        wire.i8(20, nextSeat);
        wire.i8(21, seat);
        wire.i8(22, flag);
        wire.i8(23, cardsLeft);
        wire.i8(24, winner);
        wire.i8(25, leader);
    }
    bool isValid() const;
};

/// The board's result.
struct TCMD_NOTIFY_MONEY_SCORE {
    static constexpr GameCmdId kId = CMD_GAME_END;
    static constexpr std::size_t kSize = 101;

    int declarerTricks = 0;
    // By seat. What the winning side gains, the other loses.
    std::array<int, kSeatCount> scores{};
    std::array<int, kSeatCount> imps{};
    std::array<int, kSeatCount> adjustedScores{};

    ScoreParts parts;
    int honourPoints = 0;       ///< of the winning side
    int tricksOverOrUnder = 0;  ///< the margin without its sign

    void layout(auto& wire) {
        wire.i32(1, parts.margin);
        wire.i32(5, declarerTricks);
        wire.i32(9, scores);
        wire.i32(25, imps);
        wire.i32(41, adjustedScores);
        wire.i32(57, parts.contractPoints);
        wire.i32(61, parts.doubledBonus);
        wire.i32(65, parts.overtrickPoints);
        wire.i32(69, parts.gameBonus);
        wire.i32(73, parts.slamBonus);
        wire.i32(77, honourPoints);
        wire.i32(81, tricksOverOrUnder);
        wire.i32(85, parts.firstUndertrick);
        wire.i32(89, parts.secondUndertrick);
        wire.i32(93, parts.furtherUndertricks);
        wire.i32(97, parts.penalty);
    }
    bool isValid() const;
};
