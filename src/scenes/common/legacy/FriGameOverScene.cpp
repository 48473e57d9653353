/*
 * Shows the result of a friendly game and reports what the user does with it. `init` finds the
 * widgets and hides all the buttons; `showTitle` then sets pictures and rings, and `showShare`
 * brings back the buttons that suit the result. Both store the result in `m_result`, which later
 * goes out with the close and save events and to the share popup. `setNames` has to come before
 * `checkGameOverState`, which builds the user's label from the stored name.
 */
#include "scenes/common/legacy/FriGameOverScene.h"

#include "bridge/records/QiPuData.h"
#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"
#include "scenes/common/FriShareScene.h"
#include "ui/DialogIds.h"
#include "ui/DialogNewScene.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

// One result's pictures: the user's title and ring, and the other player's. A null `otherTitle`
// means that the second title is hidden.
struct Look {
    const char* title;
    const char* otherTitle;
    const char* myRing;
    const char* otherRing;
};
constexpr const char* kWinRing = "chess_gameover_new/head_win.png";
constexpr const char* kLostRing = "chess_gameover_new/head_lost.png";
// By FriGameOverScene::Result. Neither player is the winner of a game that was given up by agreement; the
// other player's result is shown only where it differs from the user's.
constexpr Look kLooks[] = {
    {"chess_gameover_common/fri_win.png", "chess_gameover_common/fri_lose.png", kWinRing, kLostRing},
    {"chess_gameover_common/fri_lose.png", "chess_gameover_common/fri_win.png", kLostRing, kWinRing},
    {"chess_gameover_common/fri_peace.png", nullptr, kWinRing, kWinRing},
    {"chess_gameover_common/result_text_dissolve.png", nullptr, kLostRing, kLostRing},
};

constexpr const char* kSaved = "收藏成功!";
constexpr const char* kNqMissing = "未安装蓝羽";
constexpr const char* kPimMissing = "未安装Pim";
/// The user moves first, as red, from seat 0.
constexpr int kRedSeat = 0;
/// A game of fewer moves is not worth keeping.
constexpr std::size_t kMovesToSave = 2;
constexpr int kNameHanzi = 5;

// Skips a widget that the layout does not have, but `name` itself must not be null.
void setPicture(ImageView* image, const char* name) {
    if (image) image->loadTexture(name);
}

}  // namespace

bool FriGameOverScene::init() {
    // The scene base's own, since the board game's clocks are not on this screen.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    if (!BaseScene::init(kLayout) || !m_pRootWidget) return false;
    // These pointers stay null when the layout lacks a node of that name, so code that uses them
    // directly has to check first.
    m_light = getNodeByName("image_light");
    m_myResult = getNodeByName<ImageView>("image_my_result");
    m_otherResult = getNodeByName<ImageView>("image_other_result");
    m_myRing = getNodeByName<ImageView>("image_my_head");
    m_otherRing = getNodeByName<ImageView>("image_other_head");
    m_myNick = getNodeByName<Text>("la_my_nick");
    m_otherNick = getNodeByName<Text>("la_other_nick");
    m_myHead = HeadPicture(getNodeByName<ImageView>("image_my_face"));
    m_otherHead = HeadPicture(getNodeByName<ImageView>("image_other_face"));
    m_close = getNodeByName("btn_close");
    m_close2 = getNodeByName("btn_close2");
    m_save = getNodeByName("btn_save");
    m_save2 = getNodeByName("btn_save2");
    m_display = getNodeByName("btn_display");
    m_share = getNodeByName("btn_share");
    // No button is seen or heard until `showShare` picks the ones for the result. Until then only
    // the back key closes the screen.
    for (Widget* button : {m_close, m_close2, m_save, m_save2, m_display, m_share}) hideButton(button);
    m_myHead.showDefault();
    m_otherHead.showDefault();
    centreOnScreen(getNodeByName("Panel_card"));
    coverScreen(getNodeByName("Panel_mengBan"));
    scaleToFitScene(false);
    return true;
}

void FriGameOverScene::setNames(const std::string& mine, const std::string& other) {
    // Kept whole, apart from the label, because `checkGameOverState` writes the label anew with
    // the colour in front.
    m_myName = mine;
    setPlayerName(m_myNick, mine, 0, kNameHanzi);
    setPlayerName(m_otherNick, other, 0, kNameHanzi);
}

void FriGameOverScene::showTitle(int result) {
    // Guards the index into `kLooks`, which has one row for each value from 0 to 3. A value such
    // as 4 leaves the screen and `m_result` as they were.
    if (!isResult(result)) return;
    m_result = result;
    const Look& look = kLooks[result];
    setPicture(m_myResult, look.title);
    // Without a second title the old picture stays loaded, and the next line hides it. After a
    // draw, for example, only the user's own title is seen.
    if (look.otherTitle) setPicture(m_otherResult, look.otherTitle);
    setShown(m_otherResult, look.otherTitle != nullptr);
    setPicture(m_myRing, look.myRing);
    setPicture(m_otherRing, look.otherRing);
    setShown(m_light, result == RESULT_WIN);
}

void FriGameOverScene::showShare(int result) {
    if (!isResult(result)) return;
    m_result = result;
    for (Widget* button : {m_close, m_close2}) showButton(button);
    // Counts the recorded moves at the time of the call, so the record must be complete by then.
    // One move hides both save buttons; two show them.
    const bool isWorthKeeping = QiPuData::qiPuVec.size() >= kMovesToSave;
    for (Widget* button : {m_save, m_save2}) isWorthKeeping ? showButton(button) : hideButton(button);
    const bool isWin = result == RESULT_WIN;
    // Exactly one of these two is on offer: `m_display` after a win, `m_share` after a loss, a
    // draw or an agreed end. Both lead to `openShare`.
    isWin ? showButton(m_display) : hideButton(m_display);
    isWin ? hideButton(m_share) : showButton(m_share);
}

// Called by `setGameOverResult` with the user's seat. The result is not read from the data: seat 0
// gets the red mark, any other seat the black one, and the screen is that of a loss either way.
void FriGameOverScene::checkGameOverState(int seat, GameBytesView /*data*/) {
    setText(m_myNick, (seat == kRedSeat ? "【红】" : "【黑】") + m_myName);
    SoundManager::getInstance()->playGameLose();
    showTitle(RESULT_LOSE);
    showShare(RESULT_LOSE);
}

void FriGameOverScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // The layout has two close and two save buttons, and each pair acts as one.
    if (sender == m_close || sender == m_close2) return close();
    if (sender == m_save || sender == m_save2) return save();
    if (sender == m_display || sender == m_share) openShare();
}

int FriGameOverScene::onKeyBackReleased() {
    close();
    return 1;
}

void FriGameOverScene::close() {
    // Only reports; the screen does not remove itself. If no result was shown yet, the value sent
    // is the initial `RESULT_DISSOLVE`.
    notifyEvent(this, DLG_EVT_RESULT_CLOSED, m_result);
}

void FriGameOverScene::save() {
    showToast(kSaved, kDialogZOrder, this);
    notifyEvent(this, kSaveEvent, m_result);
}

void FriGameOverScene::openShare() {
    const IAccount& account = IAccount::get();
    const bool isNq = account.getLoginType() == LOGIN_TYPE_NQ;
    // Checks the app that belongs to the login: one login type needs the first app, and every
    // other type needs the second. If it cannot be opened, a toast names it and no popup appears.
    if (isNq ? !account.isCanOpenNq() : !account.isCanOpenPim()) {
        showToast(isNq ? kNqMissing : kPimMissing, kDialogZOrder, this);
        return;
    }
    FriShareScene* popup = FriShareScene::create();
    if (!popup) return;
    // Owner and result are set before the popup joins the scene, so it is never on screen without
    // them.
    popup->m_pOwnerScene = this;
    popup->SetShareInfo(m_result);
    addChild(popup, kDialogZOrder);
}
