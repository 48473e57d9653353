#pragma once

#include "net/codec/VyxStruct.h"

/// Whether a player is there, and what they are doing.
namespace GameState {

/// Any other value counts as idle.
enum E_GAME_STATE : int32_t {
    GAME_STATE_NONE = 0,
    GAME_STATE_WAITING = 1,
    GAME_STATE_PLAYING = 2,
    GAME_STATE_WATCHING = 3,
    GAME_STATE_WAITING_4 = 4,  ///< at a table, like 1
    GAME_STATE_CONTEST_SIGNUP = 5,
    GAME_STATE_CONTEST_PLAYING = 6,
};

struct TPlayerState : kesh::VyxStruct<TPlayerState> {
    VYX_REQUIRED(0, int32_t, iOnline);          // 1 is online
    VYX_REQUIRED(1, int64_t, lLastOnlineTime);  // seconds since 1970
};

struct TUserGameState : kesh::VyxStruct<TUserGameState> {
    VYX_REQUIRED(0, E_GAME_STATE, eGameState);
    VYX_REQUIRED(1, int32_t, iZoneID);
    VYX_REQUIRED(2, int32_t, iRoomID);
    VYX_REQUIRED(3, int32_t, iTableID);
    VYX_REQUIRED(4, int64_t, lUnused4);
    VYX_OPTIONAL(5, int32_t, iUnused5);
    VYX_OPTIONAL(6, int32_t, iUnused6);
    VYX_OPTIONAL(7, int64_t, lUnused7);
};

struct TState : kesh::VyxStruct<TState> {
    VYX_REQUIRED(0, TPlayerState, stPlayerState);
    VYX_REQUIRED(1, TUserGameState, stUserGameState);
};

}  // namespace GameState
