#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/Records.h"

/// A player, as a saved deal remembers them.
struct tagUSERINFO {
    static constexpr uint32_t kNobody = UINT32_MAX;

    uint32_t uin = kNobody;
    std::string nickname;
    std::string headUrl;
    int points = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int escapes = 0;
    int sex = 0;
    SeatId seat = kNoSeat;

    bool operator==(const tagUSERINFO&) const = default;
};

/// One board from the first call to the score: what is saved after a game, and what the replay shows.
struct tagBRIDGERECORDER {
    static constexpr int kVersion = 1;
    static constexpr int kMaxCalls = 128;
    static constexpr int kResultFigures = 11;
    static constexpr tagTRICKINFO kNoTrick = {.leader = kNoSeat, .winner = kNoSeat};

    struct PlayerName {
        static constexpr std::size_t kMaxBytes = 19;
        static constexpr int kNoCompass = -1;

        std::string name;
        int compass = kNoCompass;

        bool operator==(const PlayerName&) const = default;
    };

    int version = kVersion;
    std::array<int, 2> reserved{};  ///< saved and loaded unchanged
    SeatId recordSeat = 0;          ///< the seat that the board is seen from

    ViewId firstCaller = VIEW_BOTTOM;
    std::array<CallByte, kMaxCalls> calls{};
    int callCount = 0;

    std::array<tagTRICKINFO, kTricksPerBoard> tricks{};
    int trickCount = 0;
    std::array<std::array<CardByte, kHandSize>, kSeatCount> cardsPlayed{};  ///< by seat, in the order of play

    tagROUNDINFO roundInfo;
    int boardFigure = 0;  ///< from the board's header
    int northSouthTricks = 0;
    int eastWestTricks = 0;
    SeatId northSeat = 0;
    /// The low byte of each of the last figures of TCMD_NOTIFY_MONEY_SCORE, from the contract points on.
    std::array<int8_t, kResultFigures> resultBytes{};

    std::array<PlayerName, kSeatCount> playerNames{};  ///< by view; not saved
    std::array<tagUSERINFO, kSeatCount> users{};       ///< by view
    SeatId escapedSeat = kNoSeat;

    bool operator==(const tagBRIDGERECORDER&) const = default;
};
