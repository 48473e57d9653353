#pragma once

#include <cstdint>

/// The ids of app messages. A comment names what the parameter and the data carry, where they carry anything.
enum MsgId : int32_t {
    MSG_SERVER_LOGIN_RESULT = 1300,  // param: the result code
    MSG_LOGIN_STARTED = 1301,
    MSG_NETWORK_LOST = 1311,
    MSG_KICKED_OUT = 1312,  // param: the reason; data: the server's text
    MSG_RELOGIN_REQUIRED = 1313,
    MSG_SHOW_TEXT = 1317,  // data: the text
    MSG_UPDATE_AVAILABLE = 1319,
    MSG_SWITCH_ACCOUNT = 1324,
    MSG_APP_FOREGROUND = 1340,
    MSG_NQ_NOT_INSTALLED = 1341,
    MSG_SERVER_RELOGIN = 1342,
    MSG_SERVER_ERROR = 1343,
    MSG_TOKEN_REFRESH_DUE = 1344,
};
