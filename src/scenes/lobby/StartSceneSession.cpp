#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/ContestMail.h"
#include "scenes/lobby/GameResume.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/table/SingleGameScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

using resume::isFollowing;

}  // namespace

int StartScene::execute(Msg* msg) {
    switch (msg->id) {
        case MSG_SIT_DOWN_RESULT: checkSitdownState(msg->param); break;
        case MSG_RESUME_GAME: checkGameReplay(); break;
        case MSG_SERVER_LOGIN_RESULT: checkLogined(msg->param); break;
        case MSG_LOGIN_STARTED: m_reconnection.checkLogining(); break;
        case MSG_SDK_LOGIN_RESULT: m_reconnection.checkPelmAuth(static_cast<SdkFlag>(msg->param)); break;
        case MSG_NETWORK_LOST: checkNetworkError(0); break;
        case MSG_PLAYER_INFO_UPDATED: m_profile->setUserUserInfo(); break;
        case MSG_FRIENDS_UPDATED:
            unschedule(&StartScene::CheckFriendRankListIsEmpty);
            m_friends->onFriendsUpdated();
            break;
        case MSG_CONTEST_RESULT_NOTIFY: pulseContestMail(m_email); break;
        // A sign-up that the server held through a new start seats the player here as well.
        case MSG_CONTEST_BEGIN: leaveFor([] { Routes::get().openContestTable(-1); }); break;
        case MSG_FRIENDS_LEVEL_RANK_UPDATED: onRankUpdated(true); break;
        case MSG_FRIENDS_RANK_UPDATED: onRankUpdated(false); break;
        case MSG_AREA_LIST_UPDATED:  // nothing in the lobby shows the areas
        case MSG_APP_FOREGROUND: break;
        default: return 0;
    }
    return 1;
}

void StartScene::checkNetworkError(float) {
    m_reconnection.checkNetworkError();
}

void StartScene::checkLogined(int result) {
    setShown(getNodeByName("offline"), false);
    // A refused login leaves the player as unconnected as before.
    if (result != SVR_RESULT_OK) return checkNetworkError(0);
    m_pDialog.close();
    if (LoginModel::Get()->hasGameReplay()) return returnToGame();
    requestRanksInfo(false);
    m_reconnection.announceSuccess(kDialogZOrder);
}

void StartScene::returnToGame() {
    LoginModel& login = *LoginModel::Get();
    const auto zone = static_cast<ZoneId>(login.getGameReplay().iZoneID);
    const GameState::E_GAME_STATE state = login.getGameState();
    const int contestId = login.replayContestId();
    login.clearGameReplay();

    if (state == GameState::GAME_STATE_WATCHING && isFollowing()) {
        BaseGame::zoneID = zone;
        // A contest cannot be watched: the player stays here.
        if (zone == ZONE_CONTEST) {
            GameInfoModel::Get()->followedUin = GameInfoModel::kNoUin;
            return requestRanksInfo(false);
        }
        return leaveFor([zone] { resume::watchAgain(zone); });
    }
    // The server plays on for a player who is away from a contest table, and keeps a sign-up: the player is
    // taken back to the one, or shown the other, which leads to the table when the contest begins.
    if (state == GameState::GAME_STATE_PLAYING || state == GameState::GAME_STATE_CONTEST_PLAYING)
        return leaveFor([zone, contestId] { resume::openTable(zone, contestId); });
    if (state == GameState::GAME_STATE_CONTEST_SIGNUP)
        return leaveFor([contestId] { Routes::get().openContestCentre(contestId); });

    MsgSDK::Get()->requestLeaveTable();
    m_pDialog.open(DLG_STYLE_MESSAGE, DLG_EVT_TABLE_DISSOLVED, "牌局已解散");
    // The lobby may have come in while the link was down, when its requests went nowhere.
    requestRanksInfo(false);
}

void StartScene::checkGameReplay() {
    LoginModel& login = *LoginModel::Get();
    if (!login.hasGameReplay()) return;
    const auto zone = static_cast<ZoneId>(login.getGameReplay().iZoneID);
    if (login.getGameState() == GameState::GAME_STATE_WATCHING && isFollowing()) {
        return leaveFor([zone] { resume::watchAgain(zone); });
    }
    const int contestId = login.replayContestId();
    leaveFor([zone, contestId] { resume::openTable(zone, contestId); });
}

void StartScene::checkSitdownState(int result) {
    // A sit-down from the lobby joins a friend's table, or the one of an invitation.
    if (result == SVR_RESULT_OK) return enterJoinedTable();
    if (result != SVR_RESULT_TABLE_FULL) requestRanksInfo(false);
    m_pDialog.close();
    const char* text = result == SVR_RESULT_GAME_DISSOLVED ? "对局已解散！"
                       : result == SVR_RESULT_TABLE_FULL   ? "该牌桌人已满！"
                                                           : "加入游戏失败!";
    showMessage(text);
}

void StartScene::enterJoinedTable() {
    const TarenZoneProto::TResponseSitDown answer = GameInfoModel::Get()->getSitDownInfo();
    const auto zone = static_cast<ZoneId>(answer.nAreaID);
    BaseGame::zoneID = zone;
    // A contest's table is only for the friend whom the player follows there.
    if (zone == ZONE_CONTEST && !isFollowing()) return;
    const bool isSeated = GameInfoModel::Get()->getMyPlayerInfo() != nullptr;
    leaveFor([zone, isSeated] { Routes::get().openJoinedTable(zone, isSeated); });
}
