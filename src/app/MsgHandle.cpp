/*
 * Answers app messages that need the same reaction whatever scene is running. execute looks the
 * message's id up in kReactions and calls the function found there; an id without a row is
 * ignored. The reactions keep no state of their own: they set the login status in LoginModel, send
 * requests through MsgSDK or ManagePelm, and open a login scene or a notice where the player has
 * to be told something.
 */
#include "app/MsgHandle.h"

#include <map>

#include "account/ManagePelm.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/proto/LoginProto.h"
#include "net/proto/SvrCmdId.h"
#include "net/session/MsgSDK.h"
#include "net/update/CUpdateGameHelper.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/LogoScene.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/lobby/UpdateScene.h"
#include "ui/DialogNewScene.h"

namespace {

using Reaction = void (*)(const Msg&);

constexpr int kUpdatePromptZOrder = 100;

void setStatus(LoginStatus status) {
    LoginModel::Get()->setLoginStatus(status);
}

// Callers run this before they open the login scene, so that the scene starts with the status
// already at none.
void logOut() {
    MsgSDK::Get()->requestLogout();
    setStatus(LOGIN_STATUS_NONE);
}

/// An account notice on a new login scene, whose button ends the game.
void showAccountNotice(const std::string& text) {
    LoginScene* login = LoginScene::open();
    DialogNewScene* notice =
        login ? DialogNewScene::create(DLG_STYLE_ACCOUNT_NOTICE, DLG_EVT_NONE, 0, text) : nullptr;
    // Without a login scene no notice is made, so this one test covers both failures.
    if (!notice) return;
    // Its one button ends the game, which a plain "OK" would not let the player expect.
    if (auto* button = notice->getNodeByName<engine::Button>("comm_btn1")) button->setTitle("退出游戏");
    notice->m_pOwnerScene = login;
    addNotice(login, notice, kDialogZOrder);
}

void onServerLogin(const Msg& msg) {
    LoginModel& login = *LoginModel::Get();
    PlayerInfoModel& players = *PlayerInfoModel::Get();
    if (msg.param == SVR_RESULT_OK) {
        // What is kept of another account's profile must not show as this one's.
        if (players.getMyInfo().tUserID.uUin != login.getUin()) players.clearPlayerInfoData();
        setStatus(ManagePelm::Get().getLoginType() == LOGIN_TYPE_GUEST ? LOGIN_STATUS_GUEST
                                                                       : LOGIN_STATUS_LOGGED_IN);
        return;
    }
    // A result other than OK drops the cached profile and the status first. Only a ban and a
    // refused token are then handled further; other failures end with the player logged out.
    players.clearPlayerInfoData();
    setStatus(LOGIN_STATUS_NONE);
    if (msg.param == SVR_RESULT_LOGIN_BANNED) {
        logOut();
        showAccountNotice(MsgHandle::banNotice(login.getBanEndTime()));
    } else if (msg.param == SVR_RESULT_LOGIN_TOKEN_REFUSED) {
        // A true result means that a new login is under way, so the status moves on from none.
        // Otherwise MSG_NETWORK_LOST is posted, and the status stays at none.
        const bool started = ManagePelm::Get().autoPELMLogin();
        setStatus(started ? LOGIN_STATUS_LOGGING_IN : LOGIN_STATUS_NONE);
        postMsg(started ? MSG_LOGIN_STARTED : MSG_NETWORK_LOST);
    }
}

// A kick with a reason other than these two changes nothing here.
void onKickedOut(const Msg& msg) {
    if (msg.param == TarenZoneProto::KICK_REASON_OTHER_DEVICE) {
        logOut();
        LoginScene::open("您已下线，帐号在其他设备登录！");
    } else if (msg.param == TarenZoneProto::KICK_REASON_WITH_TEXT) {
        logOut();
        showAccountNotice(std::string(msg.text()));
    }
}

void offerUpdate(const Msg&) {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    // The logo scene hands the prompt on to the next scene, and the lobby offers it itself.
    if (!running || dynamic_cast<LogoScene*>(running) || dynamic_cast<StartScene*>(running)) return;
    addNotice(running, UpdateScene::create(CUpdateGameHelper::Get()->getisForceUpdate()),
              kUpdatePromptZOrder);
}

void switchAccount(const Msg&) {
    MsgSDK::Get()->requestLogout();
    LoginScene* login = LoginScene::open();
    // Reset before the automatic login starts, so that it cannot wipe out a status which that
    // login sets.
    setStatus(LOGIN_STATUS_NONE);
    if (login) login->autoLoginFromWakeupPlatform();
}

void logInOnNewScreen(const Msg&) {
    logOut();
    if (LoginScene* login = LoginScene::open()) login->tryLogin();
}

void onServerError(const Msg&) {
    logOut();
    LoginScene::open("服务器错误，请尝试重新登录！");
}

void onNetworkLost(const Msg&) {
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

// The status changes before the connection is asked for, and the login request goes out only once
// requestConnSvr has returned NET_OK.
void logInAgain(const Msg&) {
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    if (MsgSDK::Get()->requestConnSvr() == NET_OK) MsgSDK::Get()->requestLogin();
}

void showText(const Msg& msg) {
    if (!msg.text().empty()) showMessage(std::string(msg.text()));
}

void showNqNotInstalled(const Msg&) {
    showMessage("您当前没有安装蓝羽，请安装后重试！");
}

void refreshToken(const Msg&) {
    ManagePelm::Get().autoRefreshNqToken();
}

// One row for each message that needs an answer on every screen.
const std::map<int32_t, Reaction> kReactions = {
    {MSG_SERVER_LOGIN_RESULT, onServerLogin},
    {MSG_NETWORK_LOST, onNetworkLost},
    {MSG_KICKED_OUT, onKickedOut},
    {MSG_RELOGIN_REQUIRED, logInAgain},
    {MSG_SHOW_TEXT, showText},
    {MSG_UPDATE_AVAILABLE, offerUpdate},
    {MSG_SWITCH_ACCOUNT, switchAccount},
    {MSG_NQ_NOT_INSTALLED, showNqNotInstalled},
    {MSG_SERVER_RELOGIN, logInOnNewScreen},
    {MSG_SERVER_ERROR, onServerError},
    {MSG_TOKEN_REFRESH_DUE, refreshToken},
};

}  // namespace

MsgHandle* MsgHandle::Get() {
    static MsgHandle instance;
    return &instance;
}

void MsgHandle::execute(Msg* msg) {
    if (!msg) return;
    // The reaction gets a reference to the caller's message, which must stay valid until it
    // returns.
    if (const auto reaction = kReactions.find(msg->id); reaction != kReactions.end()) reaction->second(*msg);
}

// tm_mon counts from 0, hence the 1 added: a ban that ends on 5 March at 09:07 has tm_mon 2 and
// reads "3月5日9时7分". Numbers are not padded, and the year is left out.
std::string MsgHandle::banNotice(std::time_t banEnd) {
    std::tm end{};
    localtime_r(&banEnd, &end);
    return "您因非法游戏行为已被封号。账号将于" + std::to_string(end.tm_mon + 1) + "月" +
           std::to_string(end.tm_mday) + "日" + std::to_string(end.tm_hour) + "时" +
           std::to_string(end.tm_min) + "分解封";
}
