#pragma once

#include <array>

#include "rules/Calls.h"
#include "rules/Cards.h"
#include "rules/messages/Codec.h"

// What a player sends to the table. A request that the table refuses gets no answer.

/// Asks for the state of the table.
struct InfoRequest {
    static constexpr GameCmdId kId = CMD_REQ_INFO;
    static constexpr std::size_t kSize = 29;

    int value = 0;
    std::array<int, 6> figures{};

    void layout(auto& wire) {
        wire.i32(1, value);
        wire.i32(5, figures);
    }
    bool isValid() const { return true; }
};

struct CallRequest {
    static constexpr GameCmdId kId = CMD_REQ_CALL;
    static constexpr std::size_t kSize = 3;

    CallByte call = kNoCall;
    uint8_t extra = 0;

    void layout(auto& wire) {
        wire.u8(1, call);
        wire.u8(2, extra);
    }
    bool isValid() const { return isCall(call); }
};

struct OutCardRequest {
    static constexpr GameCmdId kId = CMD_REQ_OUT_CARD;
    static constexpr std::size_t kSize = 21;
    static constexpr int kTimedOut = 1;

    std::array<CardByte, 18> cards{};  ///< bridge plays only the first
    int count = 1;
    int flag = 0;  ///< kTimedOut when the table played for the player

    void layout(auto& wire) {
        wire.u8(1, cards);
        wire.i8(19, count);
        wire.i8(20, flag);
    }
    bool isValid() const { return isCard(cards[0]); }
};

/// Switches auto-play.
struct TrusteeRequest {
    static constexpr GameCmdId kId = CMD_REQ_TRUSTEE;
    static constexpr std::size_t kSize = 2;

    int flag = 0;

    void layout(auto& wire) { wire.i8(1, flag); }
    bool isValid() const { return true; }
};
