/*
 * Handles the contest centre's messages and the answers of its dialogs. execute sends connection
 * trouble to m_reconnection, list and mail news to the tiles and the button, and a game to go back
 * to into checkGameReplay or, after a new login, returnToGame. Both read the game from LoginModel
 * and leave through leaveFor. Dialog answers come in through notifyEvent, which may close the
 * dialog, send an invitation or log the player out.
 */
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/ContestMail.h"
#include "scenes/common/Invitation.h"
#include "scenes/lobby/GameResume.h"
#include "scenes/lobby/LoginPrompt.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/MatchCenterScene.h"
#include "scenes/lobby/MatchNoticeScene.h"
#include "scenes/table/TableScene.h"
#include "ui/Routes.h"

using namespace engine;

// The session, as the contest centre keeps it, and the answers of its dialogs.

int MatchCenterScene::execute(Msg* msg) {
    switch (msg->id) {
        case MSG_RESUME_GAME: checkGameReplay(); break;
        case MSG_SERVER_LOGIN_RESULT: checkLogined(msg->param); break;
        case MSG_LOGIN_STARTED: m_reconnection.checkLogining(); break;
        case MSG_SDK_LOGIN_RESULT: m_reconnection.checkPelmAuth(static_cast<SdkFlag>(msg->param)); break;
        case MSG_NETWORK_LOST: checkNetworkError(0); break;
        case MSG_APP_FOREGROUND: relayoutControls(); break;
        case MSG_CONTEST_LIST_UPDATED: showMatch(); break;
        case MSG_CONTEST_RESULT_NOTIFY: pulseContestMail(m_email); break;
        // The detail panel takes it when it is open; without it, the player is seated all the same.
        case MSG_CONTEST_BEGIN: leaveFor([] { Routes::get().openContestTable(-1); }); break;
        // 0 marks a message that the centre did not handle; the handled ones end in 1.
        default: return 0;
    }
    return 1;
}

void MatchCenterScene::checkNetworkError(float) {
    m_reconnection.checkNetworkError();
}

void MatchCenterScene::checkLogined(int result) {
    // A refused login leaves the player as unconnected as before.
    if (result != SVR_RESULT_OK) return checkNetworkError(0);
    m_pDialog.close();
    m_reconnection.announceSuccess(kDialogZOrder);
    // An unfinished game goes first, and the open panel is then not told of the new login.
    if (LoginModel::Get()->hasGameReplay()) return returnToGame();
    // A new login has no sign-up: the server forgot it with the old one.
    if (m_pNoticeScene) m_pNoticeScene->setLoginAgain(true);
}

void MatchCenterScene::returnToGame() {
    LoginModel& login = *LoginModel::Get();
    // Zone, state and contest are read out before the game is cleared from the model, and the
    // lambdas below hold copies of them. Clearing it keeps the next login from acting on the same
    // game.
    const auto zone = static_cast<ZoneId>(login.getGameReplay().iZoneID);
    const GameState::E_GAME_STATE state = login.getGameState();
    const int contestId = login.replayContestId();
    login.clearGameReplay();

    switch (state) {
        case GameState::GAME_STATE_WATCHING:
            // A watcher goes back only while still following someone. Otherwise the case falls out
            // of the switch and ends like a state not listed here: the server is told to leave the
            // table, and a dialog says that the game is over.
            if (resume::isFollowing()) return leaveFor([zone] { resume::watchAgain(zone); });
            break;
        case GameState::GAME_STATE_PLAYING:
        case GameState::GAME_STATE_CONTEST_PLAYING:
            return leaveFor([zone, contestId] { resume::openTable(zone, contestId); });
        // Signed up for a contest, which this screen shows; its detail tells the player so.
        case GameState::GAME_STATE_CONTEST_SIGNUP:
            // An open panel is left as it is, even if it shows another contest, and without a
            // contest id nothing opens.
            if (!m_pNoticeScene && contestId != -1) showDetail(contestId, false);
            return;
        default: break;
    }
    MsgSDK::Get()->requestLeaveTable();
    m_pDialog.open(DLG_STYLE_MESSAGE, DLG_EVT_TABLE_DISSOLVED, "牌局已解散");
}

// Unlike returnToGame, this leaves the game in the model and has no dissolved case: every state
// other than watching someone still followed opens the table.
void MatchCenterScene::checkGameReplay() {
    LoginModel& login = *LoginModel::Get();
    if (!login.hasGameReplay()) return;
    const auto zone = static_cast<ZoneId>(login.getGameReplay().iZoneID);
    if (login.getGameState() == GameState::GAME_STATE_WATCHING && resume::isFollowing()) {
        return leaveFor([zone] { resume::watchAgain(zone); });
    }
    const int contestId = login.replayContestId();
    leaveFor([zone, contestId] { resume::openTable(zone, contestId); });
}

void MatchCenterScene::notifyEvent(BaseScene* from, int event, int result) {
    BaseScene::notifyEvent(from, event, result);
    // Tested before the event, so a switch of account works from whichever dialog gives this
    // result.
    if (result == DLG_RESULT_SWITCH_ACCOUNT) return switchAccount();

    switch (event) {
        case DLG_EVT_CONFIRM_EXIT_GAME:
            if (result == DLG_RESULT_BUTTON2) return Director::getInstance().end();
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_BACK_KEY) m_pDialog.close();
            return;
        case DLG_EVT_RECONNECT: return m_reconnection.notifyEvent(event, result);
        case DLG_EVT_GUEST_LOGIN_PROMPT:
            return answerLoginPrompt(result, m_pDialog, [this](int change) { changeLoginTo(change); });
        case DLG_EVT_CONTEST_NOTICE_CLOSED: return closeNotice();
        case DLG_EVT_INVITE_BY_NQ:
        case DLG_EVT_INVITE_BY_PIM:
            // The first two buttons both close the dialog, but just the second sends the
            // invitation. Other results leave it open.
            if (result != DLG_RESULT_BUTTON1 && result != DLG_RESULT_BUTTON2) return;
            m_pDialog.close();
            if (result == DLG_RESULT_BUTTON2) sendInvitation(event);
            return;
        default:
            // Covers the plain messages, such as the one about a dissolved table.
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_DISMISS) m_pDialog.close();
    }
}

void MatchCenterScene::changeLoginTo(int loginChange) {
    MsgSDK::Get()->requestLogout();
    // The login scene may fail to open, hence the test. The number is cast unchecked, so callers
    // must pass a value of LoginChangeState, 0 to 2. After leaveFor only LoginModel is touched, no
    // member of this scene.
    leaveFor([loginChange] {
        if (LoginScene* login = LoginScene::open()) {
            login->setLoginChangeStatus(static_cast<LoginScene::LoginChangeState>(loginChange));
        }
    });
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

void MatchCenterScene::sendInvitation(int event) {
    // A non-null answer is the text to show the player; null means there is nothing to report.
    if (const char* missing = shareInvitation(event == DLG_EVT_INVITE_BY_PIM))
        showToast(missing, kDialogZOrder, this);
}

void MatchCenterScene::switchAccount() {
    MsgSDK::Get()->requestLogout();
    LoginModel::Get()->areTipsShown = false;
    leaveFor([] { Routes::get().openLogin(""); });
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}
