/*
 * Holds the bodies that open, renew and end a session, and those that fetch what the client needs
 * after it. A good TResponseLogin makes GameSvrManager::onLogin fill the models and then ask for
 * the player's record, the area list and two resources, whose answers are also declared here. A
 * kick-out is a push and may come at any time.
 */
#pragma once

#include "net/proto/CommProto.h"
#include "net/proto/GameState.h"

// The zone server's messages about the session itself, the player's record, areas and resources.
namespace TarenZoneProto {

struct TRequestHello : kesh::VyxStruct<TRequestHello> {
    VYX_REQUIRED(0, int32_t, iSeconds);
    VYX_REQUIRED(1, int32_t, iMilliseconds);
};

struct TResponseHello : kesh::VyxStruct<TResponseHello> {
    VYX_REQUIRED(0, int32_t, iUnused0);
    VYX_REQUIRED(1, int32_t, iUnused1);
    VYX_OPTIONAL(2, int32_t, iUnused2);
};

/// What every login request begins with.
inline constexpr int kLoginCode = 27;

struct TRequestLogin : kesh::VyxStruct<TRequestLogin> {
    VYX_REQUIRED(0, int32_t, iCode);
    VYX_REQUIRED(1, std::string, sAccessToken);
};

// Only the result and the uin are required. onLogin reads iBanEndTime when the login is refused,
// and the other members it uses only when the result is SVR_RESULT_OK.
struct TResponseLogin : kesh::VyxStruct<TResponseLogin> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, uint32_t, uUin);
    VYX_OPTIONAL(2, int32_t, iLoginInfo2);
    VYX_OPTIONAL(3, int32_t, iLoginInfo3);
    VYX_OPTIONAL(4, TarenCommProto::TPlayerInfo, stPlayerInfo);
    VYX_OPTIONAL(5, bool, bLoginFlag5);
    VYX_OPTIONAL(6, GameState::E_GAME_STATE, eGameState);  // of a game left unfinished
    VYX_OPTIONAL(7, int32_t, iReplayZoneID);
    VYX_OPTIONAL(8, int32_t, iReplayInfo2);
    VYX_OPTIONAL(9, int32_t, iReplayInfo3);
    VYX_OPTIONAL(10, std::string, sEncryptKey);  // the session key, enciphered
    VYX_OPTIONAL(11, int32_t, iBanEndTime);      // seconds since 1970
    VYX_OPTIONAL(12, bool, bLoginFlag12);        // the account's first login
};

/// Where the unfinished game is: tags 7 to 9 of the login answer.
struct TNotifyGameReplay : kesh::VyxStruct<TNotifyGameReplay> {
    // The tags are 0 to 2 here but 7 to 9 in the login answer, which is why the values are carried
    // over by name.
    VYX_REQUIRED(0, int32_t, iZoneID);
    VYX_REQUIRED(1, int32_t, iReplayInfo2);
    VYX_REQUIRED(2, int32_t, iReplayInfo3);
};

struct TRequestRefreshToken : kesh::VyxStruct<TRequestRefreshToken> {
    VYX_REQUIRED(0, std::string, sAccessToken);
};

enum KickReason : int32_t { KICK_REASON_OTHER_DEVICE = 1, KICK_REASON_WITH_TEXT = 2 };

struct TNotifyKickedOut : kesh::VyxStruct<TNotifyKickedOut> {
    VYX_REQUIRED(0, KickReason, eReason);
    // Optional, and onKickedOut passes it on without looking at the reason, so a receiver has to
    // cope with an empty text.
    VYX_OPTIONAL(1, std::string, sText);
};

// The platform comes before the open ID, the reverse of TRequestGetRelation.
struct TRequestUserInfo : kesh::VyxStruct<TRequestUserInfo> {
    VYX_REQUIRED(0, uint32_t, uUin);
    VYX_REQUIRED(1, int32_t, iOpenPlatType);
    VYX_REQUIRED(2, std::string, sOpenID);
};

struct TResponseUserInfo : kesh::VyxStruct<TResponseUserInfo> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, TarenCommProto::TPlayerInfo, stPlayerInfo);
};

struct TAreaInfo : kesh::VyxStruct<TAreaInfo> {
    VYX_REQUIRED(0, int32_t, iAreaID);
    VYX_REQUIRED(1, std::string, sAreaName);
    VYX_REQUIRED(2, int32_t, iAreaValue);
};

struct TResponseAreaList : kesh::VyxStruct<TResponseAreaList> {
    // Sent beside the list, which has a size of its own; loop over vecAreaInfos by that size, not
    // by this count.
    VYX_REQUIRED(0, int32_t, iAreaCount);
    VYX_REQUIRED(1, std::vector<TAreaInfo>, vecAreaInfos);
};

struct TRequestResource : kesh::VyxStruct<TRequestResource> {
    VYX_REQUIRED(0, std::string, sFileName);
    // Lets the server answer SVR_RESULT_RES_UNCHANGED when the copy is current, instead of sending
    // the content again.
    VYX_REQUIRED(1, std::string, sMd5);  // of the cached copy; empty when there is none
};

struct TResponseResource : kesh::VyxStruct<TResponseResource> {
    VYX_REQUIRED(0, int32_t, iResultID);
    // Decides who gets the answer: onResource compares it with the name that was requested.
    VYX_REQUIRED(1, std::string, sFileName);
    VYX_REQUIRED(2, std::string, sContent);
    VYX_OPTIONAL(3, std::string, sMd5);
};

}  // namespace TarenZoneProto
