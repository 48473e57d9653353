// The end of a contest at its table: the end panel, the result mail, and the way on to the next round.

#include "engine/layout/LayoutReader.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/ContestMail.h"
#include "scenes/table/MatchGameScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;

void MatchGameScene::onContestEnd() {
    PlayerInfoModel::Get()->isContestRunning = false;
    // Standing up tells of the player's leaving, which must not send them to the lobby.
    markTableGone();
    MsgSDK::Get()->requestLeaveTable();
    m_isContestOver = true;
    stopBoard();
    // No board comes after the last: the last one's panel would count down to nothing.
    closeNextBoardPanel();
    cancelStart();
    if (!m_endPanel) onShowMatchEnd();
}

void MatchGameScene::onContestResult() {
    markTableGone();
    MsgSDK::Get()->requestLeaveTable();
    closeEndPanel();
    const auto kind = MatchInfoModel::Get()->getNotifyResultInfo().iRecordKind;
    if (kind == TarenContestProto::RECORD_KIND_FINISHED || kind == TarenContestProto::RECORD_KIND_ENDED_EARLY)
        onShowMatchResult();
}

void MatchGameScene::onShowMatchEnd() {
    closeEndPanel();
    const char* layout = m_boardCount < kBoardsPerContest ? "bridge_tanchukuang/MatchEnd.ExportJson"
                                                          : "bridge_tanchukuang/WanChengMatch.ExportJson";
    Widget* panel = loadLayout(layout);
    if (!panel) return;
    m_endPanel = panel;
    coverScreen(panel->seek<Widget>("mengBan"));
    SoundManager::getInstance()->playShow();
    Widget* next = onTap(panel->seek<Widget>("Button_next"), [this] { goOnToNextRound(); });
    isWatching() ? showDisabled(next) : offer(next, true);
    offer(onTap(panel->seek<Widget>("Button_close"), [this] { dismissEndPanel(); }), true);
    addChild(panel, kPanelLayer);
}

void MatchGameScene::closeEndPanel() {
    if (m_endPanel) std::exchange(m_endPanel, nullptr)->removeFromParent();
}

void MatchGameScene::dismissEndPanel() {
    closeEndPanel();
    // A watcher has no next round and no result to wait for here: the watched table is gone.
    if (isWatching()) gotoHall(false);
}

void MatchGameScene::onShowMatchResult() {
    PlayerInfoModel::Get()->isResultShownAtContestEnd = true;
    openContestMail(*this);
}

void MatchGameScene::goOnToNextRound() {
    MatchInfoModel::Get()->signsUpForNextRound = true;
    const int contest = m_contestId;
    leaveFor([contest] { Routes::get().openContestCentre(contest); });
}
