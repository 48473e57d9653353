#pragma once

#include <functional>

#include "platform/SdkConstants.h"
#include "scenes/common/DialogSlot.h"

/// Takes the player from a lost connection to a new login, or else to the login scene. What follows a
/// successful login is up to the screen.
class Reconnection {
public:
    /// `openLogin` leaves the screen; its text, if any, tells the player why. The word that a login is under
    /// way reports as `connectingEvent`: DLG_EVT_RECONNECT, which answers as the word of the loss does, or
    /// DLG_EVT_CONNECTING, which only runs out.
    Reconnection(DialogSlot& dialog, std::string lostText, int connectingEvent,
                 std::function<void(const std::string&)> openLogin);

    /// Closes the link, and offers to try again.
    void checkNetworkError();
    /// A login has started. It is shown only if the player was told of a loss.
    void checkLogining();
    /// The platform has answered a login.
    void checkPelmAuth(SdkFlag flag);
    /// Takes the answers of its own dialogs, and ignores all others.
    void notifyEvent(int event, int result);
    /// Tells the player that all is well again, if they were told of a loss.
    void announceSuccess(int toastZOrder);

private:
    void tryAgain();
    void giveUpWaiting();
    void leaveForLogin(const std::string& reason);

    DialogSlot& m_dialog;
    const std::string m_lostText;
    const int m_connectingEvent;
    const std::function<void(const std::string&)> m_openLogin;
    bool m_bNetLost = false;
};
