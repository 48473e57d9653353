/*
 * Runs the ordinary table's own part of a board on top of TableScene: the begin button before
 * play, the result and the saved deal after it. Taps, messages and dialog answers come here first,
 * and what this scene does not take goes on to the base. Buttons and ready marks are worked out
 * afresh from GameInfoModel at each refresh. Invitations have a dialog slot of their own, and
 * their answer returns through notifyEvent, where the event itself tells which platform to invite
 * on.
 */
#include "scenes/table/SingleGameScene.h"

#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/Invitation.h"
#include "scenes/table/ChatScene.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace TarenCommProto;

bool SingleGameScene::init() {
    // The layout has to load first, since the buttons below are looked up in it by name.
    if (!initTable("RoomUI/GameLayer.ExportJson", "game_bg_xlch.png")) return false;
    onTap(getNodeByName("Button_begin"), [this] { startGame(); });
    onTap(getNodeByName("Button_sit"), [this] { takeFreeSeat(); });
    onTap(getNodeByName("Button_invite"), [this] {
        ChatScene::hideChatPanel(this);
        askToInvite();
    });
    offer(getNodeByName("Button_invite"), !isSingleGame());
    // A contest result may have come before this scene opened; one that comes later is caught in
    // execute.
    offer(getNodeByName("Button_email"), MatchInfoModel::Get()->isResultReceived);
    return true;
}

int SingleGameScene::execute(Msg* msg) {
    if (msg->id != MSG_CONTEST_RESULT_NOTIFY) return TableScene::execute(msg);
    offer(getNodeByName("Button_email"), true);
    return 1;
}

void SingleGameScene::notifyEvent(BaseScene* from, int event, int result) {
    switch (event) {
        case DLG_EVT_GUEST_NO_INVITE:
            if (result == DLG_RESULT_BUTTON1) m_inviteDialog.close();
            return;
        case DLG_EVT_INVITE_BY_NQ:
        case DLG_EVT_INVITE_BY_PIM:
            // A tap beside the dialog leaves it open. BUTTON2 closes it and then invites, while
            // BUTTON1 only closes it.
            if (result != DLG_RESULT_BG_TAP) m_inviteDialog.close();
            if (result == DLG_RESULT_BUTTON2) invite(event == DLG_EVT_INVITE_BY_PIM);
            return;
        default: return TableScene::notifyEvent(from, event, result);
    }
}

// Getting ready

void SingleGameScene::layoutAfterVisit(engine::EventCustom* event) {
    TableScene::layoutAfterVisit(event);
    if (!m_isJoinedFriend) return;
    // What this scene's own sit-down answer would have done, but for asking the table's state.
    GameInfoModel::Get()->followedUin = 0;
    m_dialog.close();
    updateMyControlView();
}

void SingleGameScene::offerBegin(bool offered) {
    offer(getNodeByName("Button_begin"), offered);
}

void SingleGameScene::startGame() {
    // The button is withdrawn before the request goes out, so it is no longer on offer while the
    // answer is awaited.
    offerBegin(false);
    m_adapter->gameBegin();
}

void SingleGameScene::updateMyControlView() {
    const TPlayerInfo* me = GameInfoModel::Get()->getMyPlayerInfo();
    // Without an own player nothing changes, not even an open notice.
    if (!me) return;
    closeNotice();
    showReadyMark(*me);
    switch (me->ePlayerStatus) {
        case PLAYER_STATUS_SEATED:
            // In a friend zone the button also needs the lobby's join: seated with no game begun
            // gives false there, but true once m_isJoinedFriend is set. Other zones need only that
            // no game has begun.
            return offerBegin(!isBeginGame && (!isFriendZone(zoneID) || m_isJoinedFriend));
        case PLAYER_STATUS_READY: return showDisabled(getNodeByName("Button_begin"));
        case PLAYER_STATUS_PLAYING: return offerBegin(!isBeginGame && isSingleGame());
        default: return;
    }
}

void SingleGameScene::updateOtherControlView() {
    for (const TPlayerInfo& player : GameInfoModel::Get()->getPlayerInfos()) {
        if (LoginModel::Get()->isMe(player.tUserID.uUin)) continue;
        player.ePlayerStatus == PLAYER_STATUS_OFFLINE ? closeNotice() : showReadyMark(player);
    }
}

void SingleGameScene::showReadyMark(const TPlayerInfo& player) {
    // A status still at READY does not keep the mark up while a board runs.
    const bool isReady = player.ePlayerStatus == PLAYER_STATUS_READY && !m_board.isRunning;
    m_seats.setMark(TableSeats::Mark::Ready, viewOf(player.nSeatID), isReady);
}

// Filling the table

void SingleGameScene::showSitDownBtn() {
    const bool hasRoom = GameInfoModel::Get()->getPlayerInfos().size() < kSeatCount;
    offer(getNodeByName("Button_sit"), isWatching() && hasRoom && !isBeginGame);
}

void SingleGameScene::takeFreeSeat() {
    const TarenZoneProto::TResponseSitDown table = GameInfoModel::Get()->getSitDownInfo();
    MsgSDK::Get()->requestJoinTable(table.nAreaID, table.nRoomID, table.nTableID,
                                    table.stFriendTableInfo.iOpenPlatType, table.stFriendTableInfo.uUin);
}

void SingleGameScene::askToInvite() {
    // A guest gets a message without an invitation, and LOGIN_TYPE_NONE opens nothing at all.
    const LoginType login = IAccount::get().getLoginType();
    if (login == LOGIN_TYPE_GUEST) {
        m_inviteDialog.open(DLG_STYLE_MESSAGE, DLG_EVT_GUEST_NO_INVITE,
                            "该功能为邀请蓝羽或手Pim好友,游客身份暂不支持该功能");
    } else if (login != LOGIN_TYPE_NONE) {
        m_inviteDialog.open(DLG_STYLE_CONFIRM,
                            login == LOGIN_TYPE_PIM ? DLG_EVT_INVITE_BY_PIM : DLG_EVT_INVITE_BY_NQ,
                            "去邀请好友一起玩吧!");
    }
}

void SingleGameScene::invite(bool byPim) {
    if (const char* missing = shareInvitation(byPim)) toast(missing);
}

// The result

void SingleGameScene::showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) {
    openResult(::gameOver::create(true), result);
    // A board without a bid contract has no play to record, and a viewer's board is not the user's
    // own, so neither is saved.
    const bool hasPlayedIt = !isWatching() && isBid(m_board.round.contract);
    if (hasPlayedIt && !saveDeal(result)) showToast("本局牌谱未能保存", LAYER_RESULT, this);
}

bool SingleGameScene::saveDeal(const TCMD_NOTIFY_MONEY_SCORE& result) {
    const TUserID& me = PlayerInfoModel::Get()->getMyInfo().tUserID;
    // The fraction is dropped: a clock value of 12999 is stored as 12.
    const BoardSummary summary{.time = static_cast<int64_t>(Utils::getCurrentTime() / 1000),
                               .isSingle = isSingleGame(),
                               .uin = me.uUin,
                               .platform = me.iOpenPlatType,
                               .contract = m_board.round.contract,
                               .northSouthTricks = m_board.northSouthTricks,
                               .eastWestTricks = m_board.eastWestTricks,
                               .declarer = GetLocationBySeatid(viewOf(m_board.round.declarer)),
                               .outcome = outcomeOf(result)};
    return saveBridgeVecToFile(true, summary, recordBoard(result));
}
