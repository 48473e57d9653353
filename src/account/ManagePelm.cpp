/*
 * Drives login, invitations and shares between the platform SDK and the game server. autoPELMLogin
 * or clickPimAuth starts a login, the result comes back through OnLoginNotify, and connect passes
 * the matching token to the session. A wake-up that arrives before the login is kept in
 * m_savedWakeup and replayed by processWakeupAfterLoginResponse; a later one ends in
 * followInvitation or in a question to the player. m_loginType ties these paths together:
 * setLoginType or a login result sets it, and it decides which platform a login or an invitation
 * uses.
 */
#include "account/ManagePelm.h"

#include <algorithm>
#include <initializer_list>

#include "account/LogReport.h"
#include "core/Deployment.h"
#include "core/ManageMsg.h"
#include "engine/base/EngineThread.h"
#include "engine/io/Files.h"
#include "net/models/GameInfoModel.h"
#include "net/models/InviteModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "platform/ZvPlatform.h"
#include "ui/DialogNewScene.h"
#include "ui/Routes.h"

using namespace engine;

namespace {

constexpr const char* kOffline = "您已断线，请检查网络设置！";
constexpr const char* kChatAppMissing = "未安装蓝羽";
constexpr const char* kOtherAccount = "此帐号与当前游戏登录帐号不一致，是否切换该帐号登录？";
constexpr const char* kToFriendTable = "您正在对局中，是否切换到好友桌？";
constexpr const char* kInviteTitle = "游戏邀请";
constexpr const char* kInviteDescription = "中国最专业的桥牌，来和我一起切磋下吧！";
constexpr const char* kInviteTag = "MSG_INVITE";
constexpr const char* kInviteIcon = "icon.png";
/// What follows the game's page in an invitation through the messenger, after its app id.
constexpr const char* kInvitePageQuery =
    "&tab=detail&pf=invite&autodownload=1&ADTAG=gameobj.msg_invite&_wv=5127";

ZvPlatform& sdk() {
    return *ZvPlatform::GetInstance();
}

// The SDK takes its texts as bytes that it does not change.
unsigned char* bytesOf(const std::string& text) {
    // The pointer is valid only while the string lives and is unchanged, so callers pass named
    // strings that outlast the SDK call.
    return reinterpret_cast<unsigned char*>(const_cast<char*>(text.c_str()));
}

bool isLoggedIn() {
    return LoginModel::Get()->isLoggedIn();
}

/// The type of the access token that a login of that kind brings.
int tokenTypeFor(LoginType login) {
    if (login == LOGIN_TYPE_NQ) return TOKEN_TYPE_NQ;
    return login == LOGIN_TYPE_PIM ? TOKEN_TYPE_PIM : 0;
}

void postLoginResult(int flag) {
    postMsg(MSG_SDK_LOGIN_RESULT, static_cast<uint32_t>(flag));
}

/// A login or logout that needs the network: the player is told, later, on the engine thread.
void reportOffline() {
    runOnEngineThread([] {
        LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
        showToast(kOffline);
    });
}

/// A question whose buttons the dialog acts on itself, on the scene that runs when it comes.
void askLater(DialogEvent event, const char* question) {
    // The question is captured as a bare pointer and read later, so it must outlive this call, as
    // the string constants above do. The scene is looked up inside the lambda because another one
    // may be running by then.
    runOnEngineThread([event, question] {
        Scene* scene = Director::getInstance().getRunningScene();
        // Without a running scene the question is dropped, not kept for the next one.
        if (!scene) return;
        if (auto* dialog = DialogNewScene::create(DLG_STYLE_CONFIRM, event, 0, question))
            scene->addChild(dialog, kDialogZOrder);
    });
}

/// The lobby sits down at the invited table as it opens.
void openLobbyLater() {
    runOnEngineThread([] { Routes::get().openLobby(); });
}

std::string invitePage() {
    const Deployment& deployment = Deployment::get();
    // The app id must follow the joint directly, since kInvitePageQuery already begins with '&'.
    // With app id 7, "page" becomes "page?appid=7&tab=detail..." and "page?a=1" becomes
    // "page?a=1&appid=7&tab=detail...".
    const char joint = deployment.invitePageUrl.find('?') == std::string::npos ? '?' : '&';
    return deployment.invitePageUrl + joint + "appid=" + deployment.appId + kInvitePageQuery;
}

bool isOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

ManagePelm& ManagePelm::Get() {
    static auto* instance = new ManagePelm;  // never destroyed: the SDK and the session keep pointers to it
    return *instance;
}

// Logging in and out

bool ManagePelm::autoPELMLogin() {
    // The observer is set before any login call, so that the result has somewhere to arrive.
    sdk().ZvSetObserver(this);
    sdk().ZvSetPermission(SDK_PERMISSION_MASK);

    loginRet_ record;
    sdk().ZvGetLoginRecord(record);
    // A valid stored login of the chat app is not used once that app is gone from the device; the
    // status is reset so that the player can choose again.
    if (record.flag == SDK_FLAG_SUCCESS && record.platform == PLATFORM_NQ && !isCanOpenNq()) {
        LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
        showToast(kChatAppMissing);
        return false;
    }
    if (record.platform == PLATFORM_NQ && record.flag == SDK_FLAG_NQ_TOKEN_EXPIRED) {
        sdk().ZvRefreshNqToken();
    } else {
        sdk().ZvLoginWithLocalInfo();
    }
    // True only means that a login was started; its outcome comes through OnLoginNotify.
    return true;
}

bool ManagePelm::clickPimAuth() {
    // Checked before ZvLogout, so that a player without a network does not lose the present login
    // to an attempt that cannot succeed.
    if (!MsgSDK::checkCurNetworkState()) {
        reportOffline();
        return false;
    }
    sdk().ZvLogout();
    sdk().ZvSetObserver(this);
    sdk().ZvSetPermission(SDK_PERMISSION_MASK);
    // The login type must have been set beforehand, as it alone picks the platform.
    if (m_loginType == LOGIN_TYPE_NQ) sdk().ZvLogin(PLATFORM_NQ);
    if (m_loginType == LOGIN_TYPE_PIM) sdk().ZvLogin(PLATFORM_PIM);
    return true;
}

bool ManagePelm::autoRefreshNqToken() {
    if (!MsgSDK::checkCurNetworkState() || !isCanOpenNq()) return false;
    loginRet_ record;
    // ZvGetLoginRecord also returns the platform of the stored login, so a record of another
    // platform ends here without a refresh.
    if (sdk().ZvGetLoginRecord(record) != PLATFORM_NQ) return false;
    sdk().ZvRefreshNqToken();
    return true;
}

int ManagePelm::Logout() {
    if (!MsgSDK::checkCurNetworkState()) {
        reportOffline();
        return 0;
    }
    sdk().ZvLogout();
    return 1;
}

void ManagePelm::OnLoginNotify(loginRet_& ret) {
    // Taken from every result, failed ones included, so it replaces what setLoginType chose.
    m_loginType = loginTypeOf(ret.platform);

    // A refreshed token of the chat app also serves as a new login when the old one was lost.
    if (ret.flag == SDK_FLAG_NQ_TOKEN_REFRESHED) {
        const int wanted = m_loginType == LOGIN_TYPE_NQ ? TOKEN_TYPE_NQ : 0;
        for (const TokenRet& token : ret.token) {
            // With mayRefresh set, a session that is already logged in just gets the new token,
            // while one that lost its login logs in afresh.
            if (token.type == wanted) connect(ret.open_id, token, true);
        }
        // Reported as a plain success, so receivers of the message need not know the refresh flag.
        return postLoginResult(SDK_FLAG_SUCCESS);
    }

    // A repeated result after the game server has accepted the login neither reconnects nor posts
    // a message.
    if (isLoggedIn()) return;
    if (ret.flag == SDK_FLAG_SUCCESS) {
        const int wanted = tokenTypeFor(m_loginType);
        for (const TokenRet& token : ret.token) {
            // A result can carry several tokens; only the type that belongs to the login type goes
            // to the game server.
            if (token.type == wanted) connect(ret.open_id, token, false);
        }
    }
    postLoginResult(ret.flag);
}

void ManagePelm::connect(const std::string& openId, const TokenRet& token, bool mayRefresh) {
    LogReport::Get()->setOpenId(openId);
    LoginModel::Get()->setOpenId(openId);
    MsgSDK& session = *MsgSDK::Get();
    // The session gets its credentials before the link is requested, because a session that logs
    // in by itself needs them at that point.
    session.initConnSvr(openId, token.value, token.type);
    if (session.requestConnSvr() != NET_OK) {
        // The session logs in by itself once the new link is up.
        session.requestDisconnSvr(false);
        session.requestConnSvr();
    } else if (mayRefresh && isLoggedIn()) {
        session.requestRefreshToken(token.value);
    } else {
        session.requestLogin();
    }
}

// Invitations that woke the app

void ManagePelm::processWakeupAfterLoginResponse() {
    // Does nothing before the login or when no wake-up is saved, so it may be called after every
    // login response.
    if (!isLoggedIn() || m_savedWakeup.flag == kNoWakeup) return;
    // The slot is emptied before the replay. OnWakeupNotify may save the wake-up again, and
    // clearing the slot afterwards would erase it.
    WakeupRet saved = std::exchange(m_savedWakeup, {.flag = kNoWakeup});
    OnWakeupNotify(saved);
}

void ManagePelm::OnWakeupNotify(WakeupRet& wakeup) {
    loginRet_ record;
    sdk().ZvGetLoginRecord(record);
    InviteModel& invite = *InviteModel::Get();
    // Parsed before any of the returns below, so InviteModel holds the invitation even when the
    // wake-up has to wait for a login.
    invite.parseInviteInfo(wakeup);

    if (!isLoggedIn()) {
        // The cached profile is kept for the account that is logging in again, and for no other.
        PlayerInfoModel& me = *PlayerInfoModel::Get();
        if (record.flag == SDK_FLAG_SUCCESS && record.open_id == wakeup.open_id) {
            me.resetPlayerInfoData();
            me.loadPlayerInfoData();
        } else {
            me.clearPlayerInfoData();
        }
        // Only one wake-up is kept; a later one replaces it.
        m_savedWakeup = wakeup;
        return;
    }
    // An empty stored id counts as no conflict. If the ids differ, the invitation is not followed
    // here, and m_wakeupPlatform remembers where the other account came from.
    if (!record.open_id.empty() && record.open_id != wakeup.open_id) {
        m_wakeupPlatform = wakeup.platform;
        return askLater(DLG_EVT_SWITCH_ACCOUNT, kOtherAccount);
    }
    const bool isAccepted =
        isOneOf(wakeup.flag, {SDK_FLAG_SUCCESS, SDK_FLAG_WAKEUP_3002, SDK_FLAG_WAKEUP_3004});
    if (isAccepted && invite.hasInviteInfo() && invite.hasInviteToGame()) followInvitation();
}

// The tests run from the simplest case to the one that disturbs the player. No players in the
// table model means no table to leave, so the lobby opens at once. An invitation from the player,
// or from the one already at the table, moves nobody. A running game is left only after a
// question, and a table without one is left straight away.
void ManagePelm::followInvitation() {
    const GameInfoModel& table = *GameInfoModel::Get();
    const uint32_t inviter = InviteModel::Get()->getInviteInfo().uin;
    if (table.getPlayerInfos().empty()) return openLobbyLater();
    if (LoginModel::Get()->isMe(inviter)) return;
    if (table.getOtherUin() == inviter) return InviteModel::Get()->clearWakeupInviteInfo();
    if (table.isInGame()) return askLater(DLG_EVT_SWITCH_TO_FRIEND_TABLE, kToFriendTable);
    MsgSDK::Get()->requestLeaveTable();
    openLobbyLater();
}

// The device and the platforms

std::string ManagePelm::getChannelId() const {
    return sdk().ZvGetChannelId();
}

std::string ManagePelm::getStoredOpenId() const {
    loginRet_ record;
    sdk().ZvGetLoginRecord(record);
    return record.open_id;
}

bool ManagePelm::isCanOpenNq() const {
    return sdk().ZvIsPlatformInstalled(PLATFORM_NQ);
}

bool ManagePelm::isCanOpenPim() const {
    return sdk().ZvIsPlatformInstalled(PLATFORM_PIM);
}

void ManagePelm::OpenUrl(const char* url) {
    sdk().ZvOpenUrl(reinterpret_cast<unsigned char*>(const_cast<char*>(url)));
}

// Invitations and shares

void ManagePelm::shareOrukPimSceneSession(const std::string& invitation, const std::string& title,
                                          const std::string& description) {
    const std::string icon = files::readResource(kInviteIcon).value_or("");
    // Title and description are replaced together: a title "Match" with an empty description shows
    // both defaults, never a mix of the two.
    const bool isDefault = title.empty() || description.empty();
    const std::string shownTitle = isDefault ? kInviteTitle : title;
    const std::string shownDescription = isDefault ? kInviteDescription : description;
    std::string tag = kInviteTag;

    if (m_loginType == LOGIN_TYPE_NQ) {
        if (!isCanOpenNq()) return postMsg(MSG_NQ_NOT_INSTALLED);
        // The icon is binary and may contain zero bytes, so its end cannot be found from the
        // pointer and the size goes along. A missing icon gives length 0.
        const int length = static_cast<int>(icon.size());
        sdk().ZvSendToOruk(bytesOf(shownTitle), bytesOf(shownDescription), bytesOf(tag), bytesOf(icon),
                           length, bytesOf(invitation));
    } else if (m_loginType == LOGIN_TYPE_PIM) {
        // This branch sends a link to the game's page; the invitation text itself goes only to the
        // chat app.
        const std::string page = invitePage();
        const std::string iconUrl = Deployment::get().inviteIconUrl;
        const int length = static_cast<int>(iconUrl.size());
        sdk().ZvSendToPim(PIM_SCENE_FRIEND, bytesOf(shownTitle), bytesOf(shownDescription), bytesOf(page),
                          bytesOf(iconUrl), length);
    }
}

void ManagePelm::shareInfoSendToPim(int circle, unsigned char* path) {
    sdk().ZvSendToPimWithPhoto(circle == 1 ? PIM_SCENE_CIRCLE : PIM_SCENE_FRIEND, path);
}

void ManagePelm::shareInfoSendToOruk(int circle, unsigned char* mediaTag, unsigned char* bytes,
                                     const int& length, unsigned char* messageExt,
                                     unsigned char* messageAction) {
    sdk().ZvSendToOrukWithPhoto(circle == 1 ? NOLT_SCENE_CIRCLE : NOLT_SCENE_FRIEND, mediaTag, bytes, length,
                                messageExt, messageAction);
}

void ManagePelm::OnShareNotify(ShareRet& ret) {
    postMsg(MSG_SHARE_RESULT, static_cast<uint32_t>(ret.flag));
}

std::string ManagePelm::OnCrashExtMessageNotify() {
    return LogReport::Get()->saveLogFile();
}
