// What the player can press at the table, apart from cards and calls.

#include "net/session/MsgSDK.h"
#include "scenes/common/ContestMail.h"
#include "scenes/common/otherPlayerInfoScene.h"
#include "scenes/table/TableScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/sound/SoundManager.h"

namespace {

// When this runs out, notifyEvent gets DLG_RESULT_TIMEOUT and gives the table back to the player.
constexpr int kSecondsToChangeTable = 30;
// Over the dialogs at 20, but still under the toasts at 210.
constexpr int kOtherPlayerCardZOrder = 100;

}  // namespace

void TableScene::hookButtons() {
    onTap(getNodeByName("Button_menu"), [this] { m_menu.isOpen() ? hideGameMenuUI() : showGameMenuUI(); });
    onTap(getNodeByName("Button_callRecord"), [this] { reviewAuction(); });
    onTap(getNodeByName("Button_cancelTrustee"), [this] { switchAutoPlay(); });
    onTap(getNodeByName("Button_email"), [this] { readContestMail(*this, getNodeByName("Button_email")); });
    onTap(getNodeByName("Button_chatBtn"), [this] {
        hideGameMenuUI();
        Routes::get().openChat(*this);
    });
    offer(getNodeByName("Button_chatBtn"), !isSingleGame());
    for (const ViewId view : kViews) {
        onTap(getNumberedNode("Button_User", view), [this, view] {
            // Looked up at the tap, since whoever sat here when the button was hooked may have
            // left; an empty seat does nothing.
            const TarenCommProto::TPlayerInfo* player = m_seats.playerAt(view);
            if (!player) return;
            SoundManager::getInstance()->playShow();
            // Nothing can be asked of the computer players, nor of oneself.
            Routes::get().openPlayerPanel(*this, *player, view != VIEW_BOTTOM && !isSingleGame());
        });
    }
    hookPlayButtons();
}

int TableScene::onKeyBackReleased() {
    // One press takes away one layer: the menu and the viewers' list together, then the dialog,
    // then a panel of the derived scene. With none of these open, the press asks to leave.
    if (m_menu.isOpen() || m_lookers.isOpen()) {
        hideGameMenuUI();
        hideViews();
    } else if (m_dialog.isOpen()) {
        m_dialog.close();
    } else if (!closePanelOnBack()) {
        askToLeave(false);
    }
    return 1;
}

// The menu

void TableScene::showGameMenuUI() {
    hideViews();
    const bool playsOnline = !isSingleGame() && !isWatching();
    // Once auto-play is on, the way back is Button_cancelTrustee, which runs the same
    // switchAutoPlay. Changing tables needs the opposite of isBeginGame, so the two entries are
    // never both available.
    const bool canHandOver = isBeginGame && !m_board.isAutoPlaying && !m_board.isUserDummy();
    m_menu.open(*this, {
                           {"Btn_Back", true, [this] { askToLeave(true); }},
                           {"Btn_Trustee", playsOnline && canHandOver, [this] { switchAutoPlay(); }},
                           {"Btn_Set", true, [this] { Routes::get().openSettings(*this, isBeginGame); }},
                           {"Button_changeDesk", playsOnline && !isBeginGame, [this] { askToChangeTable(); }},
                       });
}

void TableScene::askToLeave(bool fromMenu) {
    // A table that is gone holds nothing to run away from.
    if (!isBeginGame || isSingleGame() || isWatching() || m_isOver) return gotoHall(true);
    // The answer comes back as DLG_EVT_CONFIRM_LEAVE_TABLE, where BUTTON2 leaves.
    m_dialog.open(DLG_STYLE_CONFIRM, DLG_EVT_CONFIRM_LEAVE_TABLE, leaveQuestion(fromMenu));
}

// The table may have changed while the menu was open, so these two look again.

void TableScene::switchAutoPlay() {
    if (isSingleGame()) return toast("单机场不能托管");
    if (isWatching()) return toast("旁观不能托管");
    if (m_board.isUserDummy()) return toast(m_board.isAutoPlaying ? "明手方不能取消托管" : "明手方不能托管");
    // Asks for the opposite of the present state: with auto-play on, it sends false. The flag
    // itself is not touched here.
    m_adapter->reqTrustee(!m_board.isAutoPlaying);
}

void TableScene::askToChangeTable() {
    if (isSingleGame()) return toast("单机场不能换桌");
    // Before the game a change costs nothing and goes ahead at once; during it the player first
    // confirms the loss of points.
    if (!isBeginGame) return changeTable();
    m_dialog.open(DLG_STYLE_CONFIRM, DLG_EVT_CONFIRM_CHANGE_TABLE, "游戏开始换桌会扣分，你确定要换桌吗？");
}

void TableScene::changeTable() {
    // The begin button is withdrawn so that the player does not get ready at a table they are
    // leaving. It returns if the wait times out.
    offerBegin(false);
    m_dialog.open(DLG_STYLE_TOAST, DLG_EVT_TABLE_WAIT, "正在换桌，请稍后...", kSecondsToChangeTable);
    MsgSDK::Get()->requestChangeTable(zoneID);
}

// Answers

void TableScene::notifyEvent(BaseScene* from, int event, int result) {
    switch (event) {
        case DLG_EVT_BIDDING_CLOSED: return hideDingque();
        // The next board can begin only after the result is closed, and a viewer is not offered
        // it.
        case DLG_EVT_RESULT_CLOSED: closeResult(); return offerBegin(!isWatching());

        // The pop-ups that the table opens, and those that they lead to.
        case DLG_EVT_PROFILE_CLOSED:
        case DLG_EVT_OTHER_PROFILE_CLOSED:
        case DLG_EVT_POPUP_CLOSE:
        case DLG_EVT_POPUP_BACK: return removePopUp(from);
        case DLG_EVT_OPEN_HELP:
        case DLG_EVT_OPEN_FEEDBACK:
            // The settings or other pop-up that sent the event goes first, so the next page opens
            // on the table itself.
            removePopUp(from);
            return event == DLG_EVT_OPEN_HELP ? Routes::get().openHelp(*this)
                                              : Routes::get().openFeedback(*this);
        case DLG_EVT_ALL_SOUND_ON:
        case DLG_EVT_ALL_SOUND_OFF: return;  // the settings have switched it themselves

        case DLG_EVT_ENTERING_TABLE:
        case DLG_EVT_ENTER_FAILED:
        case DLG_EVT_TABLE_FAILED:
        case DLG_EVT_LEFT_TABLE:
        case DLG_EVT_TABLE_DISSOLVED:
            // These notices leave the table only by their first button; other results change
            // nothing.
            if (result == DLG_RESULT_BUTTON1) gotoHall(true);
            return;
        case DLG_EVT_CONFIRM_LEAVE_TABLE:
            // The back key counts as staying, like BUTTON1.
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_BACK_KEY) m_dialog.close();
            if (result == DLG_RESULT_BUTTON2) gotoHall(true);
            return;

        case DLG_EVT_CONFIRM_CHANGE_TABLE:
            if (result == DLG_RESULT_BUTTON1) m_dialog.close();
            if (result == DLG_RESULT_BUTTON2) changeTable();
            return;
        case DLG_EVT_TABLE_WAIT:
            // Only the timeout means failure here. Other results leave the wait as it is.
            if (result != DLG_RESULT_TIMEOUT) return;
            m_dialog.close();
            offerBegin(!isBeginGame);
            showMessage("换桌失败，请稍后再试！", LAYER_DIALOG, this);
            return;

        default:
            // The chess dialogs are asked first, and an event they do not take falls to the
            // reconnection.
            if (!answerBoardGameDialog(event, result)) m_reconnection.notifyEvent(event, result);
            return;
    }
}

void TableScene::showOtherPlayerInfoPanel(const TarenCommProto::TPlayerInfo* info) {
    if (!info) return;
    engine::RefPtr<otherPlayerInfoScene> open;
    // The card is only noted here and removed after the loop, so the list of children does not
    // change while it is walked.
    for (const auto& child : getChildren()) {
        if (auto* card = dynamic_cast<otherPlayerInfoScene*>(child.get())) open = card;
    }
    if (open) {
        // The old card is cut off from the table before it goes, and so has no owner to report to
        // while it is being removed.
        open->m_pOwnerScene = nullptr;
        open->removeFromParent();
    }
    otherPlayerInfoScene* card = otherPlayerInfoScene::create();
    if (!card) return;
    card->m_pOwnerScene = this;
    addChild(card, kOtherPlayerCardZOrder);
}
