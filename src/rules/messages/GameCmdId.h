#pragma once

#include <cstdint>

/// The first byte of a table game message.
enum GameCmdId : uint8_t {
    // From the player to the table.
    CMD_REQ_INFO = 1,
    CMD_REQ_OUT_CARD = 7,
    CMD_REQ_TRUSTEE = 12,
    CMD_REQ_CALL = 26,

    // From the table to the player.
    CMD_NOTIFY_REPLAY = 3,
    CMD_SEND_CARDS = 6,
    CMD_OUT_CARD = 8,
    CMD_TRUSTEE = 13,
    CMD_NOTIFY_SCORE = 14,
    CMD_GAME_END = 15,
    CMD_NOTIFY_ESCAPE = 16,
    CMD_NOTIFY_WATCHER = 23,
    CMD_CALL = 27,
    CMD_ROUND_INFO = 28,
    CMD_DUMMY_CARDS = 30,
    CMD_ROUND_IMP = 31,
    CMD_HISTORY = 35,
    CMD_SHOW_HAND = 36,
    CMD_PASSED_OUT = 43,
};
