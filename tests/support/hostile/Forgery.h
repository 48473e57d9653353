#pragma once

#include <cstdint>
#include <string>

#include "net/codec/VyxTypes.h"
#include "net/proto/CommProto.h"
#include "support/hostile/Chance.h"

namespace hostile {

/// A message that the server never meant to send: well framed and enciphered, with any values inside.
struct Forged {
    SvrCmdId command = SVRCMD_GAME_EVENT;
    kesh::Bytes body;
    int32_t headResult = SVR_RESULT_OK;
    TarenCommProto::E_MSG_TYPE type = TarenCommProto::MSG_TYPE_PLAIN;
    /// What it is, for the report.
    std::string note;
};

/// What a table says: game events with any game message, room events, sit-down, ready and play answers,
/// table chat.
Forged forgeTableMessage(Chance& chance);
/// What the lobby hears: profiles, friends, relations, contests, sign-ups, rankings, a relogin or a kick-out.
Forged forgeLobbyMessage(Chance& chance);

/// A table game message: a real first byte and length mostly, with any bytes after it, biased towards cards,
/// seats and calls.
kesh::Bytes forgeGameMessage(Chance& chance);

/// The payload of a frame that carries the message, its body enciphered under the key.
std::string sealForged(const Forged& forged, uint32_t uin, const std::string& key, Chance& chance);

}  // namespace hostile
