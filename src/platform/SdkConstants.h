#pragma once

// The small vocabularies that cross to and from the platform SDK.

enum _ePlatform : int {
    PLATFORM_NONE = 0,
    PLATFORM_NQ = 1,   ///< the chat app
    PLATFORM_PIM = 2,  ///< the messenger
};

/// How the player logged in.
enum LoginType : int {
    LOGIN_TYPE_NONE = 0,
    LOGIN_TYPE_PIM = 100,
    LOGIN_TYPE_NQ = 101,
    LOGIN_TYPE_GUEST = 102,  ///< with no SDK login
};

constexpr LoginType loginTypeOf(int platform) {
    if (platform == PLATFORM_NQ) return LOGIN_TYPE_NQ;
    return platform == PLATFORM_PIM ? LOGIN_TYPE_PIM : LOGIN_TYPE_NONE;
}

/// The access tokens. Tokens of other types are ignored.
enum TokenType : int { TOKEN_TYPE_PIM = 1, TOKEN_TYPE_NQ = 3 };

/// The outcome of a login, a wake-up or a share.
enum SdkFlag : int {
    SDK_FLAG_INVALID = -2,  ///< treated like SDK_FLAG_RELOGIN
    SDK_FLAG_SUCCESS = 0,
    SDK_FLAG_PIM_AUTH_CANCELLED = 1001,
    SDK_FLAG_NQ_AUTH_CANCELLED = 2002,
    SDK_FLAG_NQ_AUTH_DENIED = 2003,
    SDK_FLAG_NQ_TOKEN_REFRESHED = 2005,  ///< a success
    SDK_FLAG_NQ_TOKEN_EXPIRED = 2007,    ///< the stored login needs a refresh before it can be used
    SDK_FLAG_RELOGIN = 3001,             ///< the player has to log in by hand again
    // An invitation is accepted with these two as with a success.
    SDK_FLAG_WAKEUP_3002 = 3002,
    SDK_FLAG_WAKEUP_3004 = 3004,
};

// Where a share goes: to the feed that all friends see, or into one conversation.
enum _ePimScene : int { PIM_SCENE_CIRCLE = 1, PIM_SCENE_FRIEND = 2 };
enum _eNoltScene : int { NOLT_SCENE_FRIEND = 0, NOLT_SCENE_CIRCLE = 1 };

/// The message action of a share to the chat app's circle.
inline constexpr const char* kNoltCircleAction = "NOLT_SNS_JUMP_APP";

/// Handed to the SDK before every login.
inline constexpr int SDK_PERMISSION_MASK = 0xffffff;

/// The messenger's features that the SDK can be asked about.
enum _ApiName : int { API_NAME_GAME_FRIEND = 0, API_NAME_GROUP = 1, API_NAME_ADD_FRIEND = 2 };

/// The slots in which the SDK can show an advertisement.
enum _eADType : int { AD_TYPE_PAUSE = 1, AD_TYPE_STOP = 2 };
