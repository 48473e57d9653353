/*
 * Follows a lost connection through to a new login or to the login scene. checkNetworkError opens
 * the countdown dialog and sets m_bNetLost; the dialog's answer comes back through notifyEvent,
 * which retries, gives up or leaves. m_bNetLost limits the later notices to players who were told
 * of a loss.
 */
#include "scenes/common/Reconnection.h"

#include "net/IAccount.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"

namespace {

constexpr int kSecondsBeforeRetry = 3;
constexpr int kSecondsToConnect = 30;

void setStatus(LoginStatus status) {
    LoginModel::Get()->setLoginStatus(status);
}

bool asksForAnotherLogin(SdkFlag flag) {
    return flag == SDK_FLAG_RELOGIN || flag == SDK_FLAG_INVALID;
}

const char* reasonFor(SdkFlag flag) {
    if (asksForAnotherLogin(flag)) return "登录失败，请重新登录!";
    switch (flag) {
        case SDK_FLAG_PIM_AUTH_CANCELLED:
        case SDK_FLAG_NQ_AUTH_CANCELLED: return "授权被取消，请重新登录！";
        case SDK_FLAG_NQ_AUTH_DENIED: return "您禁止了登陆授权，要授权才可以登录！";
        default: return "登录失败，请稍后重试！";
    }
}

}  // namespace

// The dialog slot is held by reference and must outlive this object.
Reconnection::Reconnection(DialogSlot& dialog, std::string lostText, int connectingEvent,
                           std::function<void(const std::string&)> openLogin)
    : m_dialog(dialog),
      m_lostText(std::move(lostText)),
      m_connectingEvent(connectingEvent),
      m_openLogin(std::move(openLogin)) {}

void Reconnection::checkNetworkError() {
    setStatus(LOGIN_STATUS_NONE);
    MsgSDK::Get()->requestDisconnSvr(false);
    m_dialog.open(DLG_STYLE_RETRY_COUNTDOWN, DLG_EVT_RECONNECT, m_lostText, kSecondsBeforeRetry);
    m_bNetLost = true;
}

void Reconnection::checkLogining() {
    if (m_bNetLost) m_dialog.open(DLG_STYLE_TOAST, m_connectingEvent, "正在拼命连接...", kSecondsToConnect);
}

void Reconnection::checkPelmAuth(SdkFlag flag) {
    // The platform's consent is only half of it: the login is complete once the server answers
    // too.
    if (flag == SDK_FLAG_SUCCESS) return LoginModel::Get()->awaitServerLogin();

    IAccount& account = IAccount::get();
    // A known login type allows one more attempt on the spot. If clickPimAuth returns false, the
    // code goes on to log out and leave, which also resets the status set here.
    if (asksForAnotherLogin(flag) && account.getLoginType() != LOGIN_TYPE_NONE) {
        setStatus(LOGIN_STATUS_LOGGING_IN);
        if (account.clickPimAuth()) return;
    }
    MsgSDK::Get()->requestLogout();
    leaveForLogin(reasonFor(flag));
}

void Reconnection::notifyEvent(int event, int result) {
    if (event == DLG_EVT_CONNECTING && result == DLG_RESULT_TIMEOUT) return giveUpWaiting();
    if (event != DLG_EVT_RECONNECT) return;
    switch (result) {
        case DLG_RESULT_BUTTON1: return leaveForLogin("");
        case DLG_RESULT_BUTTON2: return tryAgain();
        case DLG_RESULT_TIMEOUT: return giveUpWaiting();
    }
}

void Reconnection::announceSuccess(int toastZOrder) {
    // Reads and clears the flag in one step, so a second success shows no second toast.
    if (!std::exchange(m_bNetLost, false)) return;
    m_dialog.close();
    // Word of the connection, like the notice that it follows.
    if (DialogNewScene* toast = showToast("重新连接成功！", toastZOrder)) toast->setOnTop(true);
}

// If no automatic login starts, the loss is posted again, so that the screen can react to it as to
// the first.
void Reconnection::tryAgain() {
    checkLogining();
    const bool hasStarted = IAccount::get().autoPELMLogin();
    setStatus(hasStarted ? LOGIN_STATUS_LOGGING_IN : LOGIN_STATUS_NONE);
    postMsg(hasStarted ? MSG_LOGIN_STARTED : MSG_NETWORK_LOST);
}

void Reconnection::giveUpWaiting() {
    m_dialog.close();
    setStatus(LOGIN_STATUS_NONE);
    postMsg(MSG_NETWORK_LOST);
    MsgSDK::Get()->requestLogout();
}

void Reconnection::leaveForLogin(const std::string& reason) {
    m_dialog.close();
    // This leaves the screen, so the dialog is closed beforehand and no member is used afterwards.
    m_openLogin(reason);
    setStatus(LOGIN_STATUS_NONE);
}
