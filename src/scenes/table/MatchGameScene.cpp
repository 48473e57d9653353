/*
 * Runs a contest's table on top of TableScene, taking the contest's end and result itself and
 * passing other messages to the base. A deal cancels a pending start, closes the panel between
 * boards and begins the next board. The board's result, or its passing out, adds a row to the
 * score list and schedules startGame, which resets the table for the following deal. Once
 * m_isContestOver is set, neither a start nor a deal has an effect. m_boardCount feeds both the
 * board label and the list's numbering, and is taken from the server when a table is replayed or
 * watched.
 */
#include "scenes/table/MatchGameScene.h"

#include "bridge/CallPictures.h"
#include "engine/layout/LayoutReader.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "scenes/common/ContestMail.h"
#include "scenes/common/EmailPopScene.h"
#include "scenes/table/LeiJiDeFenScene.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

/// The contest's dialogs lie over the toasts.
constexpr int kContestDialogLayer = 220;
constexpr int kScoreListLayer = 1001;

// Serves twice, as the delay before the table is reset and as the number the panel counts down
// from, so that both end together.
constexpr int kSecondsBetweenBoards = 6;
constexpr float kSecondsAfterPassedOut = 1;
constexpr float kContestTrickSeconds = 1.8f;

}  // namespace

MatchGameScene::MatchGameScene() : TableScene(kContestDialogLayer) {}

MatchGameScene::~MatchGameScene() {
    // The lobby reads it after a new login: no friend is followed out of a contest.
    GameInfoModel::Get()->followedUin = GameInfoModel::kNoUin;
}

bool MatchGameScene::init() {
    if (!initTable("RoomUI/GameLayer.ExportJson", "matchDesk.png")) return false;
    setShown(getNodeByName("ImageView_paiJuShu"), true);
    showBoardNumber();
    for (const ViewId view : kViews) setShown(getNumberedNode("ImageView_Ready", view), false);

    Widget* mail = getNodeByName("Button_email");
    offer(mail, false);
    if (MatchInfoModel::Get()->isResultReceived) pulseContestMail(mail);
    offer(getNodeByName("Button_chatBtn"), true);
    offer(getNodeByName("Button_invite"), false);
    offer(onTap(getNodeByName("Button_saiShiDF"), [this] { showScoreList(); }), true);

    // The list is made once and starts hidden. If the scene is initialised again, the same list
    // stays and is emptied, so its numbering starts at 1 again.
    if (!m_scoreList) {
        m_scoreList = LeiJiDeFenScene::create();
        if (m_scoreList) addChild(m_scoreList, kScoreListLayer);
        hideScoreList();
    } else {
        m_scoreList->clearInfo();
    }
    return true;
}

int MatchGameScene::execute(Msg* msg) {
    switch (msg->id) {
        // Others hear of these too.
        case MSG_CONTEST_END: onContestEnd(); return 0;
        case MSG_CONTEST_RESULT_NOTIFY: onContestResult(); return 0;
        default: return TableScene::execute(msg);
    }
}

void MatchGameScene::notifyEvent(BaseScene* from, int event, int result) {
    switch (event) {
        case LeiJiDeFenScene::DLG_EVT_SCORE_LIST_CLOSED: return hideScoreList();
        case EmailPopScene::kEventNextRound: return goOnToNextRound();
        default: return TableScene::notifyEvent(from, event, result);
    }
}

void MatchGameScene::layoutAfterVisit(EventCustom* event) {
    TableScene::layoutAfterVisit(event);
    if (!m_isJoinedViewer) return;
    // What the sit-down answer, which the lobby took, would have done; the server describes the table.
    m_dialog.close();
    GameInfoModel& table = *GameInfoModel::Get();
    if (table.getViewerInfo(LoginModel::Get()->getUin())) {
        table.isWatching = true;
        setHandsTouchable(false);
        toast("已进入旁观模式");
    }
    startGame();
}

void MatchGameScene::gotoHall(bool leave) {
    // Leaving a contest leaves the followed friend as it was.
    const uint32_t followed = GameInfoModel::Get()->followedUin;
    // The value is read before the base call and written back after it, so whatever that call does
    // to it is undone.
    TableScene::gotoHall(leave);
    GameInfoModel::Get()->followedUin = followed;
}

// The table base's hooks

void MatchGameScene::onSeatTaken() {
    // A table that the lobby opened on the contest's start, or one that came back, learns its contest from
    // where the server seats the player: the room of a contest table is its contest.
    learnContest(GameInfoModel::Get()->getSitDownInfo().nRoomID);
    toast("比赛开始");
    startGame();
    if (!isWatching()) GameInfoModel::Get()->followedUin = GameInfoModel::kNoUin;
}

bool MatchGameScene::checkGameReplay() {
    // The contest is learned before the base looks for a game to resume, so its number is already
    // known if one is.
    learnContest(LoginModel::Get()->replayContestId());
    return TableScene::checkGameReplay();
}

void MatchGameScene::learnContest(int contestId) {
    // The first positive number wins: after 12, a later 15 changes nothing. Zero or a negative
    // number leaves the contest at -1, still open to be learned when the seat is taken.
    // goOnToNextRound opens the contest centre with this number.
    if (m_contestId == -1 && contestId > 0) m_contestId = contestId;
}

void MatchGameScene::updateMyControlView() {
    if (GameInfoModel::Get()->getMyPlayerInfo()) closeNotice();
}

const char* MatchGameScene::leaveQuestion(bool fromMenu) const {
    return fromMenu ? "中途退出会受到惩罚哦！确定退出？" : TableScene::leaveQuestion(false);
}

bool MatchGameScene::closePanelOnBack() {
    if (!m_endPanel) return false;
    // Goes through dismissEndPanel and not closeEndPanel, so that a watcher who presses back also
    // leaves for the hall.
    dismissEndPanel();
    return true;
}

float MatchGameScene::trickSeconds() const {
    return kContestTrickSeconds;
}

// A board

void MatchGameScene::showBoardNumber() {
    setText(getNodeByName<Text>("Label_paiJuNum"),
            std::to_string(m_boardCount) + "/" + std::to_string(kBoardsPerContest));
}

void MatchGameScene::startGame() {
    if (m_isContestOver) return;
    resetGame();
    // From the seat on, the player counts as playing, also while the server prepares the next deal.
    isBeginGame = true;
}

void MatchGameScene::onSendPocker(const SendCardsMsg& deal) {
    // A round has sixteen boards: whatever the table deals after its end belongs to no round on this screen.
    if (m_isContestOver) return;
    closeNextBoardPanel();
    // The deal is the start: a start still pending would clear this board.
    cancelStart();
    AddRound();
    showBoardNumber();
    TableScene::onSendPocker(deal);
}

void MatchGameScene::onNotifyRoundinfo(const RoundInfoMsg& contract) {
    // The base call comes first, so that the pictures set below replace the ones it may have put
    // in the same image views.
    TableScene::onNotifyRoundinfo(contract);
    // The contest's cloth has its own marks for red levels and for doubles.
    const int bid = contract.round.contract;
    if (isBid(bid) && (strainOf(bid) == STRAIN_DIAMONDS || strainOf(bid) == STRAIN_HEARTS))
        showPicture(getNodeByName<ImageView>("ImageView_dy"), levelPicture(bid, CallPictureSet::Grid));
    showPicture(getNodeByName<ImageView>("ImageView_db"),
                doublePicture(contract.round.doubled, CallPictureSet::Grid));
}

void MatchGameScene::onTrustee(const TrusteeMsg& change) {
    TableScene::onTrustee(change);
    const bool endsOwnAutoPlay = viewOf(change.seat) == VIEW_BOTTOM && change.state != TrusteeMsg::kOn;
    // When the player at the bottom stops auto-play, the hand becomes touchable again. A watcher
    // also sees a seat at the bottom, so they are excluded and their hand stays locked.
    if (endsOwnAutoPlay && !isWatching()) setHandsTouchable(true);
}

void MatchGameScene::onNotifyReplay(const ReplayMsg& table) {
    // The server's number replaces the local count, which misses the boards played while this
    // table was away. At the next result, setNextBoard uses it to fill the list's gap.
    m_boardCount = table.contestBoardNumber;
    showBoardNumber();
    TableScene::onNotifyReplay(table);
}

void MatchGameScene::onNotifyWatcher(const WatcherMsg& table) {
    m_boardCount = table.contestBoardNumber;
    showBoardNumber();
    TableScene::onNotifyWatcher(table);
}

// Between boards

void MatchGameScene::showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) {
    // The scores are indexed by seat, not by view, so the seat shown at the bottom has to be found
    // first. If there is none, the score counts as 0 and the board as not won.
    std::optional<SeatId> mine;
    for (const SeatId seat : kSeats) {
        if (!mine && viewOf(seat) == VIEW_BOTTOM) mine = seat;
    }
    const int score = mine ? result.scores[*mine] : 0;
    const bool won = score > 0;
    // A loss is shown without its size: 420 gives a win with 420 points, while -420 and 0 both
    // give a lost board with 0.
    openNextBoardPanel(won, won ? score : 0);

    const tagROUNDINFO& round = m_board.round;
    // The seat is turned into a compass point by way of its view. A declarer that is no seat
    // becomes -1, which the list shows as empty text.
    const int declarer = isSeat(round.declarer) ? GetLocationBySeatid(viewOf(round.declarer)) : -1;
    if (m_scoreList) {
        // This must come before the row itself. For a table that came back during board 5 with an
        // empty list, it adds rows 1 to 4, so that the result gets number 5.
        m_scoreList->setNextBoard(m_boardCount);
        m_scoreList->setDetailInfo(declarer, round.contract, round.doubled, round.vulnerability, won ? 1 : 0,
                                   won ? score : 0, m_board.eastWestTricks, m_board.northSouthTricks, 0);
    }
    scheduleStart(kSecondsBetweenBoards);
    GameInfoModel::Get()->resetRecordHistory();
    // The tick only drives the panel's countdown; the reset has its own timer. It has to be
    // scheduled after openNextBoardPanel, which unschedules it by closing the previous panel.
    schedule(&MatchGameScene::updateGameStart, 1.0f);
}

void MatchGameScene::onSetGameEnd() {
    stopBoard();
    toast("无人叫牌,本局结束!");
    if (m_scoreList) {
        m_scoreList->setNextBoard(m_boardCount);
        // Only the last argument counts here: 1 marks the board as passed out, and the list then
        // ignores the zeros. No panel opens, so the next start follows after one second instead of
        // six.
        m_scoreList->setDetailInfo(0, 0, 0, 0, 0, 0, 0, 0, 1);
    }
    scheduleStart(kSecondsAfterPassedOut);
}

void MatchGameScene::openNextBoardPanel(bool won, int score) {
    closeNextBoardPanel();
    Widget* panel = loadLayout("bridge_tanchukuang/XianJieNext.ExportJson");
    if (!panel) return;
    m_nextBoardPanel = panel;
    coverScreen(panel->seek<Widget>("Panel_mengBan"));
    SoundManager::getInstance()->playShow();
    if (Widget* sure = panel->seek<Widget>("Button_sure")) {
        isWatching() ? showDisabled(sure) : offer(sure, true);
        // The button closes the panel and its countdown but leaves the scheduled start alone, so
        // the table is still reset at the same moment.
        onTap(sure, [this] { closeNextBoardPanel(); });
    }
    setText(panel->seek<Text>("Label_score"), std::to_string(score) + "分");
    setText(panel->seek<Text>("Label_1"), won ? "恭喜你!" : "很遗憾!");
    m_countdown = kSecondsBetweenBoards;
    m_countdownLabel = panel->seek<Text>("Label_num");
    setText(m_countdownLabel, std::to_string(m_countdown));
    addChild(panel, kPanelLayer);
}

void MatchGameScene::closeNextBoardPanel() {
    // The tick stops and the label is forgotten before the panel goes, since the label belongs to
    // the panel and must not be written to afterwards. Calling this with no panel open does no
    // harm.
    unschedule(&MatchGameScene::updateGameStart);
    m_countdownLabel = nullptr;
    if (m_nextBoardPanel) std::exchange(m_nextBoardPanel, nullptr)->removeFromParent();
}

void MatchGameScene::updateGameStart(float) {
    // The panel opens showing 6; the ticks then show 5, 4 and so on, and the one that reaches 0
    // closes it.
    --m_countdown;
    setText(m_countdownLabel, std::to_string(m_countdown));
    if (m_countdown <= 0) closeNextBoardPanel();
}

void MatchGameScene::startGame(float) {
    // This overload is the timer's target. The panel may still be open if its last tick has not
    // come yet, so it is closed before the table is reset.
    closeNextBoardPanel();
    startGame();
}

using DelayedStart = void (MatchGameScene::*)(float);

void MatchGameScene::scheduleStart(float delay) {
    // startGame is overloaded, so the cast picks the version that takes a float. cancelStart has
    // to name the same one, or the pending start would not be found.
    scheduleOnce(static_cast<DelayedStart>(&MatchGameScene::startGame), delay);
}

void MatchGameScene::cancelStart() {
    unschedule(static_cast<DelayedStart>(&MatchGameScene::startGame));
}

// The score list

void MatchGameScene::showScoreList() {
    if (!m_scoreList) return;
    m_scoreList->setVisible(true);
    m_scoreList->setScale(1);
    // The list has an owner only while it is shown; hiding it clears the pointer again.
    m_scoreList->m_pOwnerScene = this;
}

void MatchGameScene::hideScoreList() {
    if (!m_scoreList) return;
    m_scoreList->setVisible(false);
    m_scoreList->setScale(0);
    m_scoreList->m_pOwnerScene = nullptr;
}
