#pragma once

#include "net/proto/CommProto.h"

/// What happens at a table: the table game messages of rules/messages, and who comes and goes.
namespace TarenPlayProto {

struct TRequestPlay : kesh::VyxStruct<TRequestPlay> {
    VYX_REQUIRED(0, int16_t, nGameCmd);  // the first byte of the message
    VYX_REQUIRED(1, int16_t, nRoomID);
    VYX_REQUIRED(2, int16_t, nTableID);
    VYX_REQUIRED(3, int16_t, nSeatID);
    VYX_REQUIRED(4, kesh::Bytes, vecGameMsg);
};

struct TResponsePlay : kesh::VyxStruct<TResponsePlay> {
    VYX_REQUIRED(0, int32_t, iUnused0);
    VYX_REQUIRED(1, int16_t, nUnused1);
    VYX_REQUIRED(2, int16_t, nUnused2);
    VYX_REQUIRED(3, int16_t, nUnused3);
    VYX_REQUIRED(4, int16_t, nUnused4);
    VYX_REQUIRED(5, kesh::Bytes, vecUnused5);
};

struct TGameEvent : kesh::VyxStruct<TGameEvent> {
    VYX_REQUIRED(0, int16_t, nEventInfo0);  // the parameter of MSG_GAME_EVENT
    VYX_REQUIRED(1, int16_t, nUnused1);
    VYX_REQUIRED(2, int16_t, nUnused2);
    VYX_REQUIRED(4, kesh::Bytes, vecGameMsg);
};

/// A comment names the event's payload.
enum E_ROOM_EVENT : int16_t {
    ROOM_EVENT_JOINED = 0,   // TNotifyPlayerAdd
    ROOM_EVENT_LEFT = 1,     // TNotifySeat
    ROOM_EVENT_REMOVED = 2,  // TNotifyPlayerRemoved
    ROOM_EVENT_OFFLINE = 3,  // TNotifySeat
    ROOM_EVENT_READY = 4,    // TNotifySeat
};

struct TRoomEvent : kesh::VyxStruct<TRoomEvent> {
    VYX_REQUIRED(0, E_ROOM_EVENT, nEventType);
    VYX_REQUIRED(1, int16_t, nUnused1);
    VYX_REQUIRED(2, int16_t, nUnused2);
    VYX_REQUIRED(3, int16_t, nSeatID);
    VYX_REQUIRED(4, kesh::Bytes, vecPayload);
};

struct TNotifyPlayerAdd : kesh::VyxStruct<TNotifyPlayerAdd> {
    VYX_REQUIRED(0, TarenCommProto::TPlayerInfo, stPlayerInfo);
    VYX_OPTIONAL(1, int16_t, nUnused1);
};

struct TNotifySeat : kesh::VyxStruct<TNotifySeat> {
    VYX_REQUIRED(0, int16_t, nSeatID);
    VYX_OPTIONAL(1, TarenCommProto::TUserID, tUserID);
};

struct TNotifyPlayerRemoved : kesh::VyxStruct<TNotifyPlayerRemoved> {
    VYX_REQUIRED(0, int16_t, nSeatID);
    VYX_OPTIONAL(1, TarenCommProto::TUserID, tUserID);
    VYX_OPTIONAL(2, int32_t, iReason);
};

}  // namespace TarenPlayProto
