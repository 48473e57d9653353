#pragma once

/// Which layout a dialog has, and how it behaves.
enum DialogStyle : int {
    DLG_STYLE_MESSAGE = 100,
    DLG_STYLE_CONFIRM = 101,
    DLG_STYLE_TOAST = 103,
    DLG_STYLE_CLOSABLE = 104,
    DLG_STYLE_RETRY_COUNTDOWN = 105,
    DLG_STYLE_COUNTDOWN_TEXT = 107,
    DLG_STYLE_GAME_RESULT = 416,
    DLG_STYLE_THREE_TEXTS = 420,
    DLG_STYLE_PANEL_9 = 422,
    DLG_STYLE_PANEL_10 = 424,
    DLG_STYLE_PEER_OFFLINE = 427,
    DLG_STYLE_SERVER_BUSY = 433,
    // Button 1 of these two reports the style in place of the event.
    DLG_STYLE_ANNOUNCEMENT = 436,
    DLG_STYLE_ACCOUNT_NOTICE = 437,
};

/// What a dialog is about: the `event` of `notifyEvent`. These have behaviour inside the dialog; any other id
/// belongs to the scene that opens it, and is only reported back.
enum DialogEvent : int {
    DLG_EVT_NONE = 100,
    DLG_EVT_INFO = 200,  // the dialog closes itself
    DLG_EVT_CONFIRM_DRAW_OFFER = 201,
    DLG_EVT_CONFIRM_RESIGN = 202,
    DLG_EVT_PEER_DRAW_OFFER = 204,
    DLG_EVT_PEER_UNDO_REQUEST = 205,
    DLG_EVT_CONFIRM_LEAVE_TABLE = 212,
    DLG_EVT_RECONNECT = 213,
    DLG_EVT_TOAST = 214,
    DLG_EVT_SWITCH_ACCOUNT = 220,  // the dialog acts on the answer itself
    DLG_EVT_INVITE_BY_NQ = 221,
    DLG_EVT_SWITCH_TO_FRIEND_TABLE = 223,  // the dialog acts on the answer itself
    DLG_EVT_PROFILE_CLOSED = 309,          // from the profile panels, like the next
    DLG_EVT_OTHER_PROFILE_CLOSED = 310,
    DLG_EVT_OPEN_HELP = 403,  // from the settings, like the next three
    DLG_EVT_OPEN_ABOUT = 404,
    DLG_EVT_OPEN_FEEDBACK = 405,
    DLG_EVT_SETTINGS_CLOSED = 406,
    // The lobby's offer of a platform login to a guest.
    DLG_EVT_GUEST_LOGIN_PROMPT = 408,
    DLG_EVT_POPUP_CLOSE = 411,  // from the rules and the feedback form, like the next
    DLG_EVT_POPUP_BACK = 412,   // the back key on them
    DLG_EVT_INVITE_BY_PIM = 413,
    DLG_EVT_CONFIRM_EXIT_SPARE = 414,
    DLG_EVT_CONFIRM_EXIT_GAME = 415,
    DLG_EVT_TELL_BY_PIM = 425,
    DLG_EVT_TELL_BY_NQ = 426,
    DLG_EVT_PEER_OFFLINE_DISSOLVE = 428,
    DLG_EVT_PEER_OFFLINE_FORFEIT = 429,
    DLG_EVT_CONNECTING = 430,
    DLG_EVT_SERVER_BUSY_SECONDS = 432,
    DLG_EVT_SERVER_BUSY_MINUTES = 434,
    DLG_EVT_BIDDING_CLOSED = 500,         // from the bidding box
    DLG_EVT_RESULT_CLOSED = 503,          // from a board's result screen
    DLG_EVT_CONTEST_NOTICE_CLOSED = 552,  // from the contest detail panel
    // From the settings, when music and effects are now both on, or both off.
    DLG_EVT_ALL_SOUND_ON = 600,
    DLG_EVT_ALL_SOUND_OFF = 601,
};

/// What the player did: the `result` of `notifyEvent`.
enum DialogResult : int {
    DLG_RESULT_BUTTON1 = 300,         // the left button, or the only one
    DLG_RESULT_BUTTON2 = 301,         // the right button
    DLG_RESULT_BG_TAP = 304,          // a tap on the panel itself
    DLG_RESULT_DISMISS = 305,         // a tap outside, the close button or the back key
    DLG_RESULT_TIMEOUT = 306,         // comes in every frame until the dialog is removed
    DLG_RESULT_SWITCH_ACCOUNT = 307,  // the settings' account switch
    DLG_RESULT_BACK_KEY = 435,        // the back key on a question about leaving
};
