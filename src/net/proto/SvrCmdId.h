#pragma once

#include <cstdint>

/// The commands of the game server. A comment names the body of the request and of the answer, or of the
/// push that the server sends unasked.
enum SvrCmdId : int32_t {
    SVRCMD_HELLO = 85000,              // TRequestHello, TResponseHello
    SVRCMD_LOGIN = 85001,              // TRequestLogin, TResponseLogin
    SVRCMD_LOGOUT = 85002,             // TNumber, TResponseResult
    SVRCMD_USER_RELOGIN = 85003,       // push: TNumber
    SVRCMD_USER_KICKED_OUT = 85004,    // push: TNotifyKickedOut
    SVRCMD_USER_INFO = 85005,          // TRequestUserInfo, TResponseUserInfo
    SVRCMD_AREA_LIST = 85006,          // TNumber, TResponseAreaList
    SVRCMD_REPLAY = 85007,             // push, not read
    SVRCMD_GET_FRIENDS = 85008,        // TRequestFriends, TResponseFriends
    SVRCMD_GET_FRIENDS_RANK = 85009,   // TRequestFriendsRank, TResponseFriendsRank
    SVRCMD_ADD_FOLLOW = 85011,         // TRequestFollow, TResponseFollow
    SVRCMD_UN_FOLLOW = 85012,          // the same
    SVRCMD_BLOCK_FOLLOW = 85014,       // the same
    SVRCMD_UN_BLOCK_FOLLOW = 85015,    // the same
    SVRCMD_ENTER_PVE = 85016,          // TNumber; the answer is not read
    SVRCMD_LEAVE_PVE = 85017,          // the same
    SVRCMD_RESOURCE = 85018,           // TRequestResource, TResponseResource
    SVRCMD_GET_RELATION = 85019,       // TRequestGetRelation, TResponseGetRelation
    SVRCMD_REFRESH_TOKEN = 85022,      // TRequestRefreshToken, TResponseResult
    SVRCMD_CONTEST_LIST = 85023,       // TNumber, TResponseGetContestList
    SVRCMD_CONTEST_DETAIL = 85024,     // TRequestContest, TResponseGetContestDetail
    SVRCMD_CONTEST_RANK = 85025,       // TRequestContest, TResponseGetContestRank
    SVRCMD_SIGNUP = 85026,             // TRequestContest, TResponseResult
    SVRCMD_UNDO_SIGNUP = 85027,        // TRequestContest, TResponseUndoSignUp
    SVRCMD_SIGNUP_INFO = 85028,        // push: TNotifySignUpInfo
    SVRCMD_MY_RESULT_LIST = 85029,     // TNumber, TResponseGetMyContentResultList
    SVRCMD_GAME_RESULT_INFO = 85030,   // push: TNotifyContestResultInfo
    SVRCMD_GAME_BEGIN_NOTIFY = 85031,  // push: TNotifyContestBegin
    SVRCMD_GAME_END_NOTIFY = 85032,    // push: TNotifyContestEnd
    SVRCMD_RANK_LIST = 85033,          // TNumber (which ranking), TResponseGetRank
    SVRCMD_REFRESH_SIGN_NUM = 85034,   // TRequestContest, TResponsePollingSignStatus

    SVRCMD_SIT_DOWN = 86001,       // TRequestSitDown, TResponseSitDown
    SVRCMD_STAND_UP = 86002,       // TRequestStandUp; the answer is not read
    SVRCMD_READY = 86003,          // TNumber, TResponseReady
    SVRCMD_PLAY = 86004,           // TRequestPlay, TResponsePlay
    SVRCMD_GAME_EVENT = 86005,     // push: TGameEvent
    SVRCMD_ROOM_EVENT = 86006,     // push: TRoomEvent
    SVRCMD_TALK_ON_TABLE = 86007,  // TRequestTalkOnTable, TResponseTalkOnTable; push: TNotifyTalkOnTable
    SVRCMD_SWITCH_WATCH = 86008,   // push, not read
};

/// The results that the client tells apart. Any other is a failure.
enum SvrResult : int32_t {
    SVR_RESULT_OK = 0,
    SVR_RESULT_LOGIN_TOKEN_REFUSED = 2,
    SVR_RESULT_RES_UNCHANGED = 11,     ///< the cached copy of the resource is current
    SVR_RESULT_LOGIN_QUOTA_FULL = 12,  ///< the day's trial places are used up
    SVR_RESULT_LOGIN_BANNED = 13,
    SVR_RESULT_TABLE_FULL = 504,
    SVR_RESULT_GAME_DISSOLVED = 505,
    SVR_RESULT_DEAL_DISSOLVED = 2001,
    // These two come in the head of any message, and its body then counts for nothing.
    SVR_RESULT_RELOGIN = 3001,
    SVR_RESULT_SERVER_ERROR = 3002,
};
