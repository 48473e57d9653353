#pragma once

#include <cstdint>

/// The ids of app messages. A comment names what the parameter and the data carry, where they carry anything.
/// An answer of the server is otherwise read from its model, result included.
enum MsgId : int32_t {
    // The table
    MSG_SIT_DOWN_RESULT = 3,     // param: the result
    MSG_PLAYER_SAT_DOWN = 1200,  // param: the uin; data: the name
    MSG_PLAYER_LEFT = 1201,      // param: the seat; data: the name
    MSG_PLAYER_READY = 1203,     // param: my result, or 1 for another player
    MSG_PLAYER_OFFLINE = 1204,   // param: 0 for me, 1 for another player
    MSG_PLAYER_KICKED = 1206,    // param: the seat; data: the reason, an int32_t
    MSG_VIEWER_JOINED = 1207,    // param: the uin; data: the name
    MSG_VIEWER_LEFT = 1208,      // param: the uin; data: the name
    MSG_GAME_EVENT = 1302,       // data: a table game message
    MSG_TABLE_CHAT = 1332,       // param: my uin, data: TResponseTalkOnTable; or 0 and TNotifyTalkOnTable
    // Scenes answer these two, but nothing posts them.
    MSG_RESUME_GAME = 6,
    MSG_BACK_TO_LOBBY = 1338,

    // The session
    MSG_SERVER_LOGIN_RESULT = 1300,  // param: the result
    MSG_LOGIN_STARTED = 1301,
    MSG_NETWORK_RESTORED = 1310,
    MSG_NETWORK_LOST = 1311,
    MSG_KICKED_OUT = 1312,  // param: the KickReason; data: the server's text
    MSG_RELOGIN_REQUIRED = 1313,
    MSG_UPDATE_AVAILABLE = 1319,  // param: 1 when it is forced
    MSG_LOGOUT_RESULT = 1337,     // param: the result
    MSG_SERVER_RELOGIN = 1342,
    MSG_SERVER_ERROR = 1343,
    MSG_TOKEN_REFRESH_DUE = 1344,

    // The platform and the app
    MSG_SDK_LOGIN_RESULT = 1303,  // param: the SdkFlag
    MSG_SHARE_RESULT = 1304,      // param: the SdkFlag
    MSG_SHOW_TEXT = 1317,         // data: the text
    MSG_SWITCH_ACCOUNT = 1324,
    MSG_APP_FOREGROUND = 1340,
    MSG_NQ_NOT_INSTALLED = 1341,
    MSG_CHAT_PANEL_CLOSED = 1401,  // which nothing reads

    // Players and friends
    MSG_PLAYER_INFO_UPDATED = 1321,
    MSG_AREA_LIST_UPDATED = 1323,
    MSG_FRIENDS_UPDATED = 1325,
    MSG_FRIENDS_LEVEL_RANK_UPDATED = 1326,
    MSG_FRIENDS_RANK_UPDATED = 1327,
    MSG_FOLLOW_RESULT = 1328,    // param: the result; data: "uin|open platform|mobile platform" and a zero
    MSG_UNFOLLOW_RESULT = 1329,  // the same
    MSG_BLOCK_RESULT = 1330,     // the same
    MSG_UNBLOCK_RESULT = 1331,   // the same
    MSG_RELATION_UPDATED = 1334,

    // Contests and rankings
    MSG_CONTEST_LIST_UPDATED = 1450,
    MSG_CONTEST_DETAIL_UPDATED = 1451,
    MSG_CONTEST_RANK_UPDATED = 1452,
    MSG_SIGNUP_RESULT = 1453,  // param: the result
    MSG_UNDO_SIGNUP_RESULT = 1455,
    MSG_SIGNUP_INFO_UPDATED = 1456,
    MSG_MY_RESULT_LIST_UPDATED = 1457,
    MSG_CONTEST_RESULT_NOTIFY = 1458,
    MSG_CONTEST_BEGIN = 1459,
    MSG_CONTEST_END = 1460,
    MSG_HALL_RANK_UPDATED = 1461,
    MSG_SIGN_NUM_REFRESHED = 1462,
};
