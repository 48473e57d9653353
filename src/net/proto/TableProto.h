#pragma once

#include "net/proto/CommProto.h"

// The zone server's messages about a table: sitting down, getting ready, standing up, and chat.
namespace TarenZoneProto {

enum E_SIT_MODE : int16_t {
    SIT_MODE_QUICK = 1,   ///< at any table, or a new one
    SIT_MODE_REPLAY = 2,  ///< back to an unfinished game
    SIT_MODE_CHANGE = 3,  ///< at another table
    SIT_MODE_JOIN = 4,
    SIT_MODE_JOIN_CONTEST = 5,
};

/// The friend whose table is joined; zeros when there is none.
struct TFriendTableInfo : kesh::VyxStruct<TFriendTableInfo> {
    VYX_REQUIRED(0, uint32_t, uUin);
    VYX_REQUIRED(1, int32_t, iOpenPlatType);
};

struct TRequestSitDown : kesh::VyxStruct<TRequestSitDown> {
    VYX_REQUIRED(0, int16_t, nAreaID);  // a ZoneId
    VYX_REQUIRED(1, int16_t, nRoomID);
    VYX_REQUIRED(2, int16_t, nTableID);
    VYX_REQUIRED(3, int16_t, nReserved);
    VYX_REQUIRED(4, E_SIT_MODE, nMode);
    VYX_REQUIRED(5, std::string, sReserved);
    VYX_REQUIRED(6, std::string, sPassword);
    VYX_REQUIRED(7, TFriendTableInfo, stFriendTableInfo);
};

struct TResponseSitDown : kesh::VyxStruct<TResponseSitDown> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, int16_t, nAreaID);
    VYX_REQUIRED(2, int16_t, nRoomID);
    VYX_REQUIRED(3, int16_t, nTableID);
    VYX_REQUIRED(4, int16_t, nSeatID);  // mine
    VYX_REQUIRED(5, std::string, strReason);
    VYX_REQUIRED(6, E_SIT_MODE, nMode);
    VYX_REQUIRED(7, std::vector<TarenCommProto::TPlayerInfo>, vecPlayerInfos);
    VYX_OPTIONAL(8, std::string, sPassword);
    VYX_OPTIONAL(9, std::vector<TarenCommProto::TPlayerInfo>, vecViewerInfos);
    VYX_OPTIONAL(10, TFriendTableInfo, stFriendTableInfo);
};

struct TRequestStandUp : kesh::VyxStruct<TRequestStandUp> {
    VYX_REQUIRED(0, int16_t, nRoomID);
    VYX_REQUIRED(1, int16_t, nTableID);
};

using TResponseReady = TarenCommProto::TResponseResult;

struct TRequestTalkOnTable : kesh::VyxStruct<TRequestTalkOnTable> {
    VYX_REQUIRED(0, std::string, sText);
    VYX_REQUIRED(1, std::string, sVoiceName);
};

/// One's own line, come back.
struct TResponseTalkOnTable : kesh::VyxStruct<TResponseTalkOnTable> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, std::string, sText);
    VYX_OPTIONAL(2, std::string, sVoiceName);
};

/// Another player's line.
struct TNotifyTalkOnTable : kesh::VyxStruct<TNotifyTalkOnTable> {
    VYX_REQUIRED(0, int64_t, lSpeakerUin);
    VYX_REQUIRED(1, int32_t, iUnused1);
    VYX_REQUIRED(2, std::string, sText);
    VYX_OPTIONAL(3, std::string, sVoiceName);
};

}  // namespace TarenZoneProto
