/*
 * Takes the player from a login button to the scene that follows. loginWith chooses the platform
 * and beginLogin starts its authorisation; the answers arrive in execute, first the platform's
 * through onSdkLogin, then the server's through onServerLogin, which opens the next scene by the
 * game state that the server reported. The status in LoginModel is shared by these steps: while it
 * says that a login is under way, whatever lays out the buttons must call showLogining afterwards
 * to hide them again. Failures lead to tryLogin or sayAuthorisationFailed, which bring the buttons
 * back or tell the player why.
 */
#include "scenes/lobby/LoginScene.h"

#include "account/ManagePelm.h"
#include "core/Deployment.h"
#include "engine/scene/Director.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/proto/SvrCmdId.h"
#include "net/session/MsgSDK.h"
#include "net/update/CUpdateGameHelper.h"
#include "scenes/lobby/GameResume.h"
#include "scenes/lobby/MatchCenterScene.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/table/SingleGameScene.h"
#include "ui/Loading.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr const char* kNotInstalled = "您未安装蓝羽！";
constexpr float kLabelBelowMiddle = 150;
constexpr int kBackgroundZOrder = 0;

LoginModel& login() {
    return *LoginModel::Get();
}

void setStatus(LoginStatus status) {
    login().setLoginStatus(status);
}

// A scene that could not be created leaves the current one running, and the caller gets the null
// back.
Scene* replaceBy(Scene* scene) {
    if (scene) Director::getInstance().replaceScene(scene);
    return scene;
}

std::string quotaAnnouncement() {
    return "敬爱的牌友，朵朵桥牌暂处测试阶段，每天仅发放4000个优先体验名额，今天名额已被抢完，请明天早点来抢"
           "！"
           "官方群： " +
           Deployment::get().playerGroup + "，欢迎一起来交流！";
}

}  // namespace

// Reads the game replay in LoginModel, so it has to run before clearGameReplay. With no replay the
// player goes to the lobby; with one, the game state chooses between the lobby, a table and the
// match centre.
LoginScene::NextScene LoginScene::openSceneAfterLogin() {
    if (!login().hasGameReplay()) return {replaceBy(StartScene::create())};
    const auto zone = static_cast<ZoneId>(login().getGameReplay().iZoneID);
    switch (login().getGameState()) {
        case GameState::GAME_STATE_WATCHING:
            // Watching is resumed only while there is still someone to follow; otherwise the
            // player lands in the lobby and no replay is requested.
            if (!resume::isFollowing()) return {replaceBy(StartScene::create())};
            BaseGame::zoneID = zone;
            MsgSDK::Get()->requestReplay(zone);
            // A contest cannot be watched, so the player waits in the lobby.
            if (zone != ZONE_CONTEST) return {replaceBy(SingleGameScene::create())};
            GameInfoModel::Get()->followedUin = 0;
            return {replaceBy(StartScene::create())};
        case GameState::GAME_STATE_PLAYING: return {resume::openTable(zone, login().replayContestId())};
        case GameState::GAME_STATE_CONTEST_PLAYING:
            return {resume::openTable(zone, login().replayContestId()), false};
        case GameState::GAME_STATE_CONTEST_SIGNUP: {
            // The server keeps the sign-up and seats the player when the contest begins: the contest's
            // detail tells them so, and takes them to the table then.
            MatchCenterScene* centre = MatchCenterScene::create();
            if (centre) centre->setContestId(login().replayContestId());
            return {replaceBy(centre)};
        }
        default: MsgSDK::Get()->requestLeaveTable(); return {replaceBy(StartScene::create()), false};
    }
}

LoginScene* LoginScene::open(const std::string& errorText) {
    LoginScene* scene = create();
    if (!scene) return nullptr;
    scene->showErrorTips(errorText);
    Director::getInstance().replaceScene(scene);
    return scene;
}

// Building the screen

LoginScene::LoginScene() = default;

LoginScene::~LoginScene() {
    m_busyNotice.close();
    m_exitQuestion.close();
}

bool LoginScene::init() {
    if (!BaseScene::init("PersonCenterAndLoginUI/LoadingSceneUI.ExportJson")) return false;
    m_nSceneKind = SCENE_KIND_LOGIN;
    m_panel = getNodeByName("login_panel");
    m_pimButton = getNodeByName("login_pim");
    m_nqButton = getNodeByName("login_nq");
    m_guestButton = getNodeByName("login_guest");
    m_selectPanel = getNodeByName("login_select_panel");
    m_label = getNodeByName("loginLabel");
    m_choiceLabel = getNodeByName("Label_choose");
    buildScreen();
    // This has to follow buildScreen, which offers the buttons that showLogining hides and sets
    // the point where the spinner stands.
    if (login().getLoginStatus() == LOGIN_STATUS_LOGGING_IN) showLogining();
    return true;
}

void LoginScene::buildScreen() {
    const Size visible = Director::getInstance().getVisibleSize();
    if (m_panel) {
        auto* background = engine::create<Sprite>("loadingBg.png");
        background->setPosition(visible.centre());
        if (Utils::isiPadAdaptation() && background->getContentSize().height > 0) {
            background->setScale(visible.height / background->getContentSize().height);
        }
        addChild(background, kBackgroundZOrder);
    }

    const float y = Utils::isiPadAdaptation() || visible.height <= 960 ? 0.22f : 0.1f;
    // Three points, at 30, 50 and 70 percent of the width. On a screen of 640 by 960 they are x =
    // 192, 320 and 448 with y = 0.22 * 960 = 211.2. The middle one also places the spinner.
    for (int i = 0; i < 3; ++i) m_buttonPoints[i] = {(0.3f + 0.2f * i) * visible.width, y * visible.height};
    if (m_pimButton) {
        const Size size = m_pimButton->getContentSize();
        // The size as drawn, with the scale worked in. adjustBtnPosResume spaces both platform
        // buttons by it, so it has to be known before that call.
        m_buttonSize = {size.width * m_pimButton->getScaleX(), size.height * m_pimButton->getScaleY()};
    }
    scaleToFitScene(false);
    adjustBtnPosResume();
}

void LoginScene::adjustBtnPosResume() {
    if (!m_selectPanel) return;
    const Size visible = Director::getInstance().getVisibleSize();
    m_selectPanel->setAnchorPoint({0.5f, 0});
    m_selectPanel->setPosition({visible.width / 2, 0});
    offer(m_guestButton, false);

    // The width left over is shared as three equal gaps: left, between and right. On a width of
    // 640 with buttons 200 wide, the gap is 80, so the centres lie at 80 + 100 = 180 and 2 * 80 +
    // 3 * 100 = 460, and the buttons cover 80 to 280 and 360 to 560.
    const float gap = (visible.width - 2 * m_buttonSize.width) / 3;
    const float middle = m_buttonSize.width / 2;
    if (m_nqButton) m_nqButton->setPosition({gap + middle, m_nqButton->getPosition().y});
    if (m_pimButton) m_pimButton->setPosition({2 * gap + 3 * middle, m_pimButton->getPosition().y});
    offer(m_nqButton, true);
    offer(m_pimButton, true);
    setShown(m_label, false);
    if (m_label) m_label->setPosition({m_label->getPosition().x, visible.height / 2 - kLabelBelowMiddle});
}

// The loop shows the platform buttons again, so a login under way has to hide them afterwards. A
// login asked for through m_changeState starts last, once the buttons are placed and have their
// listeners, because starting it may hide them too.
void LoginScene::layoutAfterVisit(EventCustom*) {
    for (Widget* button : {m_nqButton, m_pimButton}) {
        if (!button) continue;
        offer(button, true);
        button->setPosition({button->getPosition().x, m_buttonPoints[1].y});
        addBtnEventListener(button);
    }
    addBtnEventListener(m_guestButton);
    if (login().getLoginStatus() == LOGIN_STATUS_LOGGING_IN) showLogining();
    if (!m_errorText.empty()) showMessage(m_errorText, kDialogZOrder, this);

    if (m_changeState == LOGIN_CHANGE_TO_NQ) {
        ManagePelm::Get().isCanOpenNq() ? loginWith(LOGIN_TYPE_NQ) : showNotInstalled();
    } else if (m_changeState == LOGIN_CHANGE_TO_PIM) {
        loginWith(LOGIN_TYPE_PIM);
    }
}

// Logging in

void LoginScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    if (sender == m_pimButton) return loginWith(LOGIN_TYPE_PIM);
    if (sender == m_nqButton)
        return ManagePelm::Get().isCanOpenNq() ? loginWith(LOGIN_TYPE_NQ) : showNotInstalled();
    if (sender == m_guestButton) return loginWith(LOGIN_TYPE_GUEST);
}

void LoginScene::showNotInstalled() {
    showMessage(kNotInstalled, kDialogZOrder, this);
}

void LoginScene::loginWith(int loginType) {
    // The type has to be set first: beginLogin makes the same clickPimAuth call for every kind of
    // login and passes no type along.
    ManagePelm::Get().setLoginType(loginType);
    beginLogin();
}

void LoginScene::beginLogin() {
    // A false answer means that no authorisation began, so the status goes back to none and the
    // buttons return at once.
    if (ManagePelm::Get().clickPimAuth()) {
        setStatus(LOGIN_STATUS_LOGGING_IN);
        showLogining();
    } else {
        setStatus(LOGIN_STATUS_NONE);
        hideLogining();
    }
}

// Follows the platform that opened the app. Without the app that the first one needs, or with any
// other platform, nothing happens and the player chooses by hand.
void LoginScene::autoLoginFromWakeupPlatform() {
    const int platform = ManagePelm::Get().getWakeupPlatform();
    if (platform == PLATFORM_NQ && ManagePelm::Get().isCanOpenNq()) return loginWith(LOGIN_TYPE_NQ);
    if (platform == PLATFORM_PIM) return loginWith(LOGIN_TYPE_PIM);
}

void LoginScene::showLogining() {
    for (Widget* button : {m_pimButton, m_nqButton, m_guestButton}) offer(button, false);
    setShown(m_choiceLabel, false);
    // showLogining can run several times in one login, from the layout, the platform's answer and
    // a return to the foreground; the check keeps it from stacking spinners.
    if (!m_spinner) m_spinner = Loading::showLoading(this, {m_buttonPoints[1].x, m_buttonPoints[1].y});
    setShown(m_label, false);
}

// Also stops both login timers, so a timer that should keep running must be scheduled after this
// call. The login status is left alone: callers set it or cancel the login themselves.
void LoginScene::hideLogining() {
    offer(m_pimButton, true);
    offer(m_nqButton, true);
    setShown(m_choiceLabel, true);
    Loading::delLoading(m_spinner);
    setShown(m_label, false);
    stopTimers();
}

void LoginScene::stopTimers() {
    unschedule(&LoginScene::loginAppResume);
    unschedule(&LoginScene::loginTimeOut);
}

// The wait grows with the attempts: up to 3 ask for a plain retry, 4 to 6 for a wait of 10
// seconds, and from 7 on for 300 seconds, which is the five minutes in the text. onServerLogin
// resets the count after a success. The earlier notice is closed first, and the connection is
// dropped at the end so that a retry starts anew.
void LoginScene::tryLogin() {
    login().setLoginCount();
    const int attempts = login().getLoginCount();
    m_busyNotice.close();
    if (attempts <= 3) {
        m_busyNotice.open(DLG_STYLE_SERVER_BUSY, kEventServerBusy, "服务器繁忙,请重试!");
    } else if (attempts <= 6) {
        m_busyNotice.open(DLG_STYLE_SERVER_BUSY, DLG_EVT_SERVER_BUSY_SECONDS, "服务器繁忙,请10秒后重试!", 10);
    } else {
        m_busyNotice.open(DLG_STYLE_SERVER_BUSY, DLG_EVT_SERVER_BUSY_MINUTES, "服务器繁忙,请5分钟后重试!",
                          300);
    }
    setStatus(LOGIN_STATUS_NONE);
    MsgSDK::Get()->requestDisconnSvr(false);
}

// Messages and answers

int LoginScene::execute(Msg* msg) {
    switch (msg->id) {
        case MSG_SDK_LOGIN_RESULT: onSdkLogin(static_cast<int>(msg->param)); return 1;
        case MSG_SERVER_LOGIN_RESULT: onServerLogin(static_cast<int>(msg->param)); return 1;
        case MSG_NETWORK_LOST:
            showToast("您已断线,请检查网络设置！", kDialogZOrder, this);
            hideLogining();
            cancelLogin();
            return 1;
        case MSG_APP_FOREGROUND:
            // Placed first, since placing shows the buttons that a login under way hides.
            adjustBtnPosResume();
            if (login().getLoginStatus() == LOGIN_STATUS_LOGGING_IN) {
                showLogining();
                // Dropping the timer first makes the wait count from the latest return, however
                // often the player switches away and back.
                unschedule(&LoginScene::loginAppResume);
                schedule(&LoginScene::loginAppResume, kResumePatience);
            } else {
                hideLogining();
            }
            return 1;
        default: return 0;
    }
}

// The platform's answer is only half of a login. A success returns early, leaving the status at
// logging in and loginTimeOut waiting for the server. Every other flag falls through to the end,
// where the status is cleared and the login cancelled; a refusal is told to the player after a
// short delay.
void LoginScene::onSdkLogin(int flag) {
    switch (flag) {
        case SDK_FLAG_SUCCESS:
        case SDK_FLAG_NQ_TOKEN_REFRESHED:
            // A token that renews a session brings no login to wait for.
            if (login().isLoggedIn()) return;
            m_busyNotice.close();
            setStatus(LOGIN_STATUS_LOGGING_IN);
            showLogining();
            unschedule(&LoginScene::loginTimeOut);
            schedule(&LoginScene::loginTimeOut, kServerPatience);
            return;
        case SDK_FLAG_PIM_AUTH_CANCELLED:
        case SDK_FLAG_NQ_AUTH_CANCELLED: scheduleOnce(&LoginScene::showDialog, kAnswerDelay); break;
        case SDK_FLAG_NQ_AUTH_DENIED: scheduleOnce(&LoginScene::shownqDialog, kAnswerDelay); break;
        default:
            tryLogin();
            hideLogining();
            break;
    }
    setStatus(LOGIN_STATUS_NONE);
    cancelLogin();
}

void LoginScene::onServerLogin(int result) {
    switch (result) {
        case SVR_RESULT_OK:
            if (login().hasGameReplay()) {
                m_busyNotice.close();
                stopTimers();
            }
            openSceneAfterLogin();
            // Cleared only after openSceneAfterLogin, which chooses the scene from this replay.
            login().clearGameReplay();
            login().reSetLoginCount();
            return;
        case SVR_RESULT_LOGIN_QUOTA_FULL:
            // A full quota does not go through tryLogin, so it adds no attempt and brings no
            // request to retry.
            hideLogining();
            m_busyNotice.open(DLG_STYLE_ANNOUNCEMENT, DLG_EVT_NONE, quotaAnnouncement());
            return;
        case SVR_RESULT_LOGIN_BANNED: return;  // the app's handler tells the player
        default:
            MsgSDK::Get()->requestLogout();
            hideLogining();
            tryLogin();
    }
}

void LoginScene::notifyEvent(BaseScene*, int event, int result) {
    // Tested before the event, so cancelling a login works the same from whichever dialog it
    // comes.
    if (result == DLG_RESULT_CANCEL_LOGIN) {
        MsgSDK::Get()->requestLogout();
        PlayerInfoModel::Get()->clearPlayerInfoData();
        setStatus(LOGIN_STATUS_NONE);
        return;
    }
    switch (event) {
        case DLG_EVT_CONFIRM_EXIT_GAME:
            // The back key on the question takes it back, as its cancel button does.
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_BG_TAP ||
                result == DLG_RESULT_BACK_KEY) {
                m_exitQuestion.close();
            } else if (result == DLG_RESULT_BUTTON2) {
                Director::getInstance().end();
            }
            return;
        case DLG_STYLE_ANNOUNCEMENT:
        case DLG_STYLE_ACCOUNT_NOTICE:
            if (result == DLG_RESULT_BUTTON1) Director::getInstance().end();
            return;
        case kEventServerBusy:
        case DLG_EVT_SERVER_BUSY_SECONDS:
        case DLG_EVT_SERVER_BUSY_MINUTES:
            if (result == DLG_RESULT_BUTTON1) m_busyNotice.close();
            return;
    }
}

// The key undoes the topmost thing first: an open exit question, then a login under way. Only with
// neither does it ask about leaving, and not during a forced update. It returns 1 in each case,
// even when nothing was done.
int LoginScene::onKeyBackReleased() {
    if (m_exitQuestion.isOpen()) {
        m_exitQuestion.close();
    } else if (login().getLoginStatus() == LOGIN_STATUS_LOGGING_IN) {
        hideLogining();
        cancelLogin();
    } else if (!CUpdateGameHelper::Get()->getisForceUpdate()) {
        m_exitQuestion.open(DLG_STYLE_CONFIRM, DLG_EVT_CONFIRM_EXIT_GAME, "是否退出游戏?");
    }
    return 1;
}

// Timers

void LoginScene::loginTimeOut(float) {
    // The timer was set with schedule and would fire again; hideLogining stops it. tryLogin then
    // opens the notice that fits the number of attempts.
    hideLogining();
    m_busyNotice.close();
    tryLogin();
}

void LoginScene::loginAppResume(float) {
    // This timer repeats as well, until showDialog reaches hideLogining through
    // sayAuthorisationFailed.
    scheduleOnce(&LoginScene::showDialog, kAnswerDelay);
}

void LoginScene::showDialog(float) {
    sayAuthorisationFailed("授权被取消，请重新登录！");
}

void LoginScene::shownqDialog(float) {
    sayAuthorisationFailed("您禁止了登陆授权，要授权才可以登录！");
}

// Reached in two ways. After a refusal, onSdkLogin has already cleared the status and cancelled
// the login, so the check at the end normally finds nothing to do. After a return to the app with
// no answer, the status still says logging in, and the login is cancelled here.
void LoginScene::sayAuthorisationFailed(const std::string& text) {
    m_busyNotice.close();
    login().setLoginCount();
    showMessage(text, kDialogZOrder, this);
    hideLogining();
    // Coming back from the platform with no answer ends its login too, as an answer that it was cancelled
    // does.
    if (login().getLoginStatus() == LOGIN_STATUS_LOGGING_IN) cancelLogin();
}
