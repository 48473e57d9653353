// What the table does about app messages: who sits, leaves and watches, and the loss of the connection.

#include <cstring>

#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/table/ChatDisplay.h"
#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"

namespace {

/// Asks the server for the state of the table.
constexpr int kWholeTable = 1000;
// The check waits this long after a loss; a login answer that arrives sooner cancels it in
// checkLogined.
constexpr float kNetworkErrorDelay = 0.2f;

// These are the server's numbers, compared with the message's payload, so they must not be
// renumbered.
enum RemovalReason : int32_t { REMOVED_NOT_READY = 0, REMOVED_TABLE_DISSOLVED = 2 };

std::optional<int32_t> removalReasonIn(const Msg& msg) {
    int32_t reason = 0;
    // Three bytes give no reason, four give one. The empty optional matters because a default of 0
    // would read as REMOVED_NOT_READY.
    if (msg.text().size() < sizeof reason) return std::nullopt;
    // Copied byte by byte, as the payload need not be aligned for an int32_t.
    std::memcpy(&reason, msg.data, sizeof reason);
    return reason;
}

void requestRelationTo(const TarenCommProto::TPlayerInfo* player) {
    // No player, or the user's own entry, asks for nothing.
    if (!player || LoginModel::Get()->isMe(player->tUserID.uUin)) return;
    const TarenCommProto::TUserID& id = player->tUserID;
    MsgSDK::Get()->requestGetRelation(id.uUin, id.iOpenPlatType, id.sOpenID);
}

}  // namespace

int TableScene::execute(Msg* msg) {
    // Result codes and seats are read as signed. User numbers are taken from msg->param instead,
    // since one above 2147483647 would turn negative here.
    const auto param = static_cast<int32_t>(msg->param);
    switch (msg->id) {
        case MSG_GAME_EVENT: onGameEvent(*msg); break;

        case MSG_SIT_DOWN_RESULT: onSitDownResult(param); break;
        case MSG_PLAYER_SAT_DOWN: onPlayerSatDown(msg->param); break;
        case MSG_PLAYER_LEFT: onPlayerLeft(*msg); break;
        case MSG_PLAYER_KICKED: onPlayerKicked(*msg); break;
        // Zero means that the user's own readiness changed; any other value refreshes the others.
        case MSG_PLAYER_READY: param == 0 ? updateMyControlView() : updateOtherControlView(); break;
        case MSG_PLAYER_OFFLINE:
            if (param != 0) updateOtherControlView();
            showSitDownBtn();
            break;
        case MSG_PLAYER_INFO_UPDATED: updatePlayers(); break;
        // Returns 0 even after acting on it, as MSG_RESUME_GAME does, while the cases that break
        // return 1.
        case MSG_VIEWER_JOINED:
            if (LoginModel::Get()->isMe(msg->param)) startWatching();
            return 0;
        case MSG_BACK_TO_LOBBY: gotoHall(true); break;
        case MSG_TABLE_CHAT: showChatMsg(*msg); break;

        case MSG_NETWORK_LOST: onNetworkLost(); break;
        case MSG_LOGIN_STARTED: m_reconnection.checkLogining(); break;
        case MSG_SDK_LOGIN_RESULT: m_reconnection.checkPelmAuth(static_cast<SdkFlag>(param)); break;
        case MSG_SERVER_LOGIN_RESULT: checkLogined(param); break;
        case MSG_RESUME_GAME: resumeGame(); return 0;

        case MSG_VIEWER_LEFT:
        case MSG_APP_FOREGROUND: break;
        case MSG_RELATION_UPDATED: return param == 0;
        default: return 0;
    }
    return 1;
}

void TableScene::onGameEvent(const Msg& msg) {
    m_adapter->executeGameMsg({msg.data, msg.text().size()});
}

// Sitting down

void TableScene::onSitDownResult(int result) {
    // Closed outright and not through closeNotice, which would keep a farewell left from the
    // previous table. The dialogs for a failure open after this.
    m_dialog.close();
    closeResumeNotice();
    if (result == SVR_RESULT_OK) return onSeated();
    if (result == SVR_RESULT_DEAL_DISSOLVED) return sayFarewell(DLG_EVT_TABLE_DISSOLVED, "牌局已解散！");
    // Only the online zone passes the server's code on for the player to see.
    if (zoneID == ZONE_ONLINE) showFindError(FindError::Enter, result);
    if (zoneID == ZONE_RATING) showFindError(FindError::Opponents);
    if (isFriendZone(zoneID)) showFindError(FindError::CreateFriendTable);
}

void TableScene::onSeated() {
    GameInfoModel& table = *GameInfoModel::Get();
    // This may be another table, or the same one some cards later: the server is about to describe it. What
    // the boards and the talk of the last one left stays with it.
    resetGame();
    m_header = {};
    m_seats.hideCompass();
    clearChat();
    // Left set, this would keep closeNotice from closing any notice at the new table and make
    // onPlayerLeft ignore the user's own leaving.
    m_isOver = false;
    table.isWatching = false;
    // The user is a viewer exactly when the table's viewer list has them, so the flag is cleared
    // above and set again only here.
    if (table.getViewerInfo(LoginModel::Get()->getUin())) {
        toast("已进入旁观模式");
        startWatching();
        m_adapter->sendCSMsg_ReqInfo(kWholeTable);
    } else {
        table.followedUin = 0;
        offer(getNodeByName("Button_chatBtn"), !isSingleGame());
        if (m_biddingBox) m_biddingBox->setCanOption();
    }
    updatePlayers();
    m_adapter->sendCSMsg_ReqInfo(kWholeTable);
    requestRelationTo(table.getOtherPlayerInfo());
    showSitDownBtn();
    // The derived scene's hook runs last, when the seats, buttons and requests of this table are
    // in place.
    onSeatTaken();
}

void TableScene::showFindError(FindError kind, int code) {
    constexpr const char* kTexts[] = {"进入游戏失败，请稍后再试！", "寻找对手失败，请稍后再试！",
                                      "创建好友桌失败，请稍后再试！", "加入好友桌失败，请稍后再试！"};
    // The kind is the index, so the texts follow the order of FindError. A code replaces the
    // kind's text: Enter with code 7 shows the first text followed by "(7)".
    const std::string text =
        code == 0 ? kTexts[static_cast<int>(kind)] : kTexts[0] + ("(" + std::to_string(code) + ")");
    sayFarewell(kind == FindError::Enter ? DLG_EVT_ENTER_FAILED : DLG_EVT_TABLE_FAILED, text);
}

void TableScene::startWatching() {
    GameInfoModel::Get()->isWatching = true;
    setHandsTouchable(false);
}

// The players

void TableScene::updatePlayers() {
    // Remembered because the model may have forgotten the user by the time their leaving is
    // handled; isAboutMySeat then relies on it.
    if (GameInfoModel::Get()->getMyPlayerInfo()) m_wasSeated = true;
    m_seats.updatePlayers();
    updateMyControlView();
    updateOtherControlView();
}

void TableScene::onPlayerSatDown(uint32_t uin) {
    m_seats.updatePlayers();
    requestRelationTo(GameInfoModel::Get()->getPlayerInfo(uin));
    closeNotice();
    showSitDownBtn();
}

/// The seat alone does not tell: the model forgets mine when the server says that I have left, and names
/// seat 0 for a player whom it does not know.
bool TableScene::isAboutMySeat(const Msg& left) const {
    const GameInfoModel& table = *GameInfoModel::Get();
    const bool isBottomSeat = static_cast<int32_t>(left.param) == table.getReferenceSeat();
    if (isWatching()) return isBottomSeat;
    const TarenCommProto::TPlayerInfo* me = table.getMyPlayerInfo();
    // The name settles what the seat cannot. If the user sits at seat 0 and an unknown player
    // leaves, the message also says seat 0, but the name differs, so it is not about the user.
    // With no own entry left in the model, having once been seated is enough.
    return me ? isBottomSeat && left.text() == me->sName : m_wasSeated;
}

void TableScene::onPlayerLeft(const Msg& msg) {
    if (!isAboutMySeat(msg)) {
        m_seats.updatePlayers();
        updateOtherControlView();
        // A line of someone who has gone would stand beside the next player's head.
        if (const ViewId view = viewOf(static_cast<int32_t>(msg.param)); view != VIEW_BOTTOM)
            ChatDisplay::showPanel(this, 0, 0, view, "");
        return showSitDownBtn();
    }
    GameInfoModel::Get()->clearAllInfo();
    // A farewell is already on screen and its button leads out, so neither a second one nor the
    // hall comes now.
    if (m_isOver) return;
    isWatching() ? sayFarewell(DLG_EVT_LEFT_TABLE, "你旁观的好友离开了！") : gotoHall(false);
}

void TableScene::onPlayerKicked(const Msg& msg) {
    const std::optional<int32_t> reason = removalReasonIn(msg);
    // Someone else's removal only refreshes the seats. The branches after it all concern the
    // bottom seat, whether the user plays there or watches it.
    if (static_cast<int32_t>(msg.param) != GameInfoModel::Get()->getReferenceSeat()) {
        m_seats.updatePlayers();
        updateOtherControlView();
    } else if (isWatching()) {
        sayFarewell(DLG_EVT_LEFT_TABLE, "你旁观的好友被踢了！");
    } else if (reason == REMOVED_NOT_READY && removesIdlePlayers()) {
        sayFarewell(DLG_EVT_LEFT_TABLE, "长时间未准备，您已被踢出！");
    } else if (reason == REMOVED_TABLE_DISSOLVED) {
        sayFarewell(DLG_EVT_LEFT_TABLE, "牌局已解散!");
    } else {
        // Reached by other reasons, by a payload too short to hold one, and by idleness at a table
        // that does not remove idle players, such as a contest's.
        closeNotice();
    }
    showSitDownBtn();
}

void TableScene::sayFarewell(int event, const std::string& text) {
    // From here on closeNotice leaves the dialog alone, and askToLeave goes to the hall without a
    // question.
    m_isOver = true;
    m_dialog.open(DLG_STYLE_MESSAGE, event, text);
}

void TableScene::closeNotice() {
    if (!m_isOver) m_dialog.close();
}

// The connection. A game against the computer needs none.

void TableScene::onNetworkLost() {
    scheduleOnce(&TableScene::checkNetworkError, kNetworkErrorDelay);
}

void TableScene::checkNetworkError(float) {
    if (isSingleGame()) return;
    hideGameMenuUI();
    hideViews();
    m_reconnection.checkNetworkError();
}

void TableScene::checkLogined(int result) {
    if (isSingleGame()) return;
    // The login has answered, so a check still waiting from the loss is out of date. A failed
    // login runs it at once, without the delay.
    unschedule(&TableScene::checkNetworkError);
    if (result != SVR_RESULT_OK) return checkNetworkError(0);

    setShown(getNodeByName("offlineMe"), false);
    // Success is announced only when the table goes on as it was; a requested replay or a farewell
    // returns false.
    if (checkGameReplay()) m_reconnection.announceSuccess(LAYER_TOAST);
}

bool TableScene::checkGameReplay() {
    const auto standUp = [this](int event, const char* text) {
        // The server is told first, so the seat is given up even if the player leaves the farewell
        // open.
        MsgSDK::Get()->requestLeaveTable();
        sayFarewell(event, text);
    };
    LoginModel& login = *LoginModel::Get();
    // After a new login, no replay means that the server holds no game for the user any more.
    if (!login.hasGameReplay()) {
        standUp(DLG_EVT_TABLE_DISSOLVED, zoneID == ZONE_RATING ? "网络异常，匹配失败！" : "牌局已解散！");
        return false;
    }

    // State and zone are read before clearGameReplay, which drops what they are read from. The
    // zone is taken over, since the checks below depend on it.
    const GameState::E_GAME_STATE state = login.getGameState();
    zoneID = static_cast<ZoneId>(login.getGameReplay().iZoneID);
    login.clearGameReplay();
    switch (state) {
        // A contest's board runs on while the link is gone, as any other: what was played meanwhile comes
        // with the replay.
        case GameState::GAME_STATE_PLAYING:
        case GameState::GAME_STATE_CONTEST_PLAYING: MsgSDK::Get()->requestReplay(zoneID); return false;
        case GameState::GAME_STATE_WAITING:
            // A table that waits for its players has broken up; one of a contest is never waited at.
            if (zoneID == ZONE_ONLINE || zoneID == ZONE_CONTEST) standUp(DLG_EVT_LEFT_TABLE, "牌局已解散!");
            return false;
        case GameState::GAME_STATE_WAITING_4:
            // The ready mark is put back at the user's own seat, and the return to the table is
            // then announced.
            if (zoneID == ZONE_ONLINE) m_seats.setMark(TableSeats::Mark::Ready, VIEW_BOTTOM, true);
            return true;
        default: return true;
    }
}

void TableScene::resumeGame() {
    LoginModel& login = *LoginModel::Get();
    // The replay is used up below, so a repeated message finds none and asks for nothing.
    if (!login.hasGameReplay()) return;
    MsgSDK::Get()->requestReplay(login.getGameReplay().iZoneID);
    login.clearGameReplay();
    m_adapter->sendCSMsg_ReqInfo(kWholeTable);
}
