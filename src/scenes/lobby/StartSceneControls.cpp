/*
 * Turns what the player does in the lobby into requests, pop-ups and ways out. Taps on named
 * buttons arrive in onBtnEventCallBack, taps on the friend list in the two onListView handlers,
 * and the answers of dialogs and pop-ups in notifyEvent, which tells them apart by event id.
 * Player panels are held in slots: removePanel empties a slot before a new panel goes into it.
 * enterGame sends its request and leaves at once through leaveFor, while joinFriend stays in the
 * lobby until the sit-down answer reaches execute.
 */
#include "net/IAccount.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/ContestMail.h"
#include "scenes/common/Invitation.h"
#include "scenes/common/SettingScene.h"
#include "scenes/common/otherPlayerInfoScene.h"
#include "scenes/lobby/AboutScene.h"
#include "scenes/lobby/LoginPrompt.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/lobby/XinshouTankuangScene.h"
#include "scenes/table/TableScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kAboutZOrder = 15;
constexpr int kPlayerPanelZOrder = 100;

// A pressed mode button shrinks a little; released, it swells and settles smaller while the lobby gives way.
constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.95f;
constexpr float kScaleSeconds = 0.5f;
constexpr float kSwollenScale = 1.2f;
constexpr float kReleasedScale = 0.8f;

// These names must match the widget names in the layout and the ones that ScaleFinished tests; a
// mode button missing here would get neither the press animation nor the m_bBusy guard.
bool isModeButton(const std::string& name) {
    return name == "Button_begin" || name == "Button_danjichang" || name == "Button_match";
}

}  // namespace

void StartScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget) return;
    const std::string& name = widget->getName();
    // Mode buttons need all three touch phases for their animation, so they are handled before the
    // filter below, which lets only a completed tap through to the other buttons.
    if (isModeButton(name)) {
        if (type == TouchEventType::Began) onBtnPushDown(widget);
        if (type == TouchEventType::Ended) onBtnPushUp(widget);
        // Lifted outside, the button only comes back to its size.
        if (type == TouchEventType::Cancelled) widget->runAction(act::scaleTo(kPressSeconds, 1));
        return;
    }
    if (type != TouchEventType::Ended) return;

    if (name == "Button_shezhi") return onClickSetting();
    if (name == "Button_huigu") return Routes::get().openSavedDeals(*this, false);
    if (name == "Button_xinshouJC") return enterGame(ZONE_TUTORIAL);
    if (name == "Button_paihangbang") {
        // The ranking is asked for before its scene opens, so the request is already under way
        // when the player sees it.
        MsgSDK::Get()->requestRanktList(2);
        return Routes::get().openRankList(*this);
    }
    if (name == "ImageView_icon") return onClickFace();
    if (name == "Button_email") return readContestMail(*this, m_email);
}

void StartScene::onBtnPushDown(Ref* button) {
    if (auto* node = dynamic_cast<Node*>(button)) node->runAction(act::scaleTo(kPressSeconds, kPressedScale));
}

void StartScene::onBtnPushUp(Ref* button) {
    // The scene is replaced at the end of this frame; a second tap before then must not start another mode.
    if (m_bBusy) return;
    // Set before ScaleFinished, because that clears the flag again for Button_danjichang; in the
    // other order the flag would stay set for that button.
    m_bBusy = true;
    ScaleFinished(button);
    btnScaleAction(button, kReleasedScale);
}

// Runs for one second in all: half a second up to 1.2 and half a second to the given scale, which
// is 0.8 for a released mode button.
void StartScene::btnScaleAction(Ref* button, float scale) {
    auto* node = dynamic_cast<Node*>(button);
    if (!node) return;
    node->runAction(
        act::sequence(act::scaleTo(kScaleSeconds, kSwollenScale), act::scaleTo(kScaleSeconds, scale)));
}

// Called straight from onBtnPushUp, before the swelling starts, and not when an animation ends.
// The button's name picks the mode.
void StartScene::ScaleFinished(Ref* button) {
    auto* widget = dynamic_cast<Widget*>(button);
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "Button_begin") return onClickNet();
    if (name == "Button_danjichang") {
        m_bBusy = false;
        return onClickSingle();
    }
    if (name == "Button_match") return onClickMatch();
}

void StartScene::onClickMatch() {
    leaveFor([] { Routes::get().openContestCentre(-1); });
}

// The zone is stored first, then the server is asked for a table, and last the scene changes. A
// friend zone creates a table with the invitation password, the tutorial asks for no table, and
// the remaining zones ask for a seat. ZONE_SINGLE sends requestEnterPVE on top of that.
void StartScene::enterGame(ZoneId zone) {
    BaseGame::zoneID = zone;
    if (isFriendZone(zone)) {
        MsgSDK::Get()->requestCreateTable(zone, GameInfoModel::INVITE_PASSWORD());
    } else if (zone != ZONE_TUTORIAL) {
        MsgSDK::Get()->requestSitTable(zone);
    }
    if (zone == ZONE_SINGLE) MsgSDK::Get()->requestEnterPVE();
    leaveFor([zone] { Routes::get().openTable(zone); });
}

void StartScene::onClickSetting() {
    if (!SettingScene::m_bShow) Routes::get().openSettings(*this, false);
}

void StartScene::onClickFace() {
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    // A uin of 0 means that the player's own record is not there yet, so there is no profile to
    // show.
    if (me.tUserID.uUin == 0) return;
    // The own profile shows no uin of its own, so an open one is always replaced by a fresh one.
    removePanel(m_pMyInfo);
    keepPopUp(m_pMyInfo, [&] { Routes::get().openOwnProfile(*this, me); });
}

void StartScene::openAbout() {
    if (AboutScene* about = AboutScene::create()) {
        // The owner is set by hand, as this page does not come through Routes. It is kept in no
        // slot either, so the removePanel calls of the lobby do not reach it.
        about->m_pOwnerScene = this;
        addChild(about, kAboutZOrder);
    }
}

void StartScene::switchAccount() {
    MsgSDK::Get()->requestLogout();
    m_profile->hideNick();
    LoginModel::Get()->areTipsShown = false;
    leaveFor([] { Routes::get().openLogin(""); });
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

// The answer comes back to notifyEvent under DLG_EVT_GUEST_LOGIN_PROMPT, which hands the chosen
// platform to changeLoginTo.
void StartScene::showChangeLoginDialog() {
    m_pDialog.open(DLG_STYLE_CLOSABLE, DLG_EVT_GUEST_LOGIN_PROMPT, "蓝羽或Pim帐号登录，和好友对局乐趣更多！");
}

void StartScene::changeLoginTo(int loginChange) {
    MsgSDK::Get()->requestLogout();
    m_profile->hideNick();
    // The platform is captured by value, so the function does not depend on this call's argument
    // still existing when it runs. It is passed on only if the login scene could be opened.
    leaveFor([loginChange] {
        if (LoginScene* login = LoginScene::open()) {
            login->setLoginChangeStatus(static_cast<LoginScene::LoginChangeState>(loginChange));
        }
    });
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

// The routes called here hand back no pop-up, so the new one is found by comparing the children
// before and after `open`. If several scenes were added, the last one is kept; if none was, the
// slot stays as it was, which is why callers empty it first. `open` runs before this method
// returns, so callers may capture locals by reference.
void StartScene::keepPopUp(RefPtr<BaseScene>& slot, const std::function<void()>& open) {
    std::vector<const Node*> before;
    for (const auto& child : getChildren()) before.push_back(child.get());
    open();
    for (const auto& child : getChildren()) {
        if (std::ranges::find(before, child.get()) != before.end()) continue;
        if (auto* popUp = dynamic_cast<BaseScene*>(child.get())) slot = popUp;
    }
}

void StartScene::removePanel(RefPtr<BaseScene>& slot) {
    if (!slot) return;
    // The panel is cut off from the lobby before it leaves the tree, so a panel that something
    // else still holds no longer points here. The slot is cleared last, because its reference
    // keeps the panel alive during the removal.
    slot->m_pOwnerScene = nullptr;
    slot->removeFromParent();
    slot = nullptr;
}

// The friend list

void StartScene::onListViewItemEvent(Ref* sender, ListViewEventType type) {
    // A touch begins as a possible choice, movement cancels it, and its end counts only if no
    // cancel came in between.
    if (type == ListViewEventType::SelectionBegan) m_bListTouchCancelled = false;
    if (type == ListViewEventType::SelectionCancelled) m_bListTouchCancelled = true;
    if (type != ListViewEventType::SelectionEnded || m_bListTouchCancelled) return;

    auto* list = dynamic_cast<ListView*>(sender);
    Widget* row = list ? list->getItem(list->getSelectedIndex()) : nullptr;
    if (!row) return;
    const auto& friends = FriendsInfoModel::Get()->getFriendsInfo().vecFriends;
    const int index = LobbyFriendPanel::friendOfRow(row->getTag());
    // A row whose tag stands for no friend, or for one beyond the end of the present list, is
    // ignored.
    if (index < 0 || index >= static_cast<int>(friends.size())) return;

    const TarenZoneProto::TGameFriendInfo& chosen = friends[static_cast<std::size_t>(index)];
    // Some friends' panels may stay beside another player's.
    if (!chosen.bFriendFlag7) removePanel(m_pOtherInfo);
    removePanel(m_pPlayerInfo);
    SoundManager::getInstance()->playShow();
    keepPopUp(m_pPlayerInfo, [&] { Routes::get().openFriendPanel(*this, chosen); });
    // The slot is still empty if the route added no panel.
    if (m_pPlayerInfo) m_pPlayerInfo->setZOrder(kPlayerPanelZOrder);
}

void StartScene::onListViewBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget || type != TouchEventType::Ended) return;
    // Any completed tap on a button of the list closes the open player panels, whatever the button
    // then does.
    removePanel(m_pOtherInfo);
    removePanel(m_pPlayerInfo);
    switch (const int tag = widget->getTag()) {
        case LobbyFriendPanel::kPageUpTag: return m_friends->pageUp();
        case LobbyFriendPanel::kPageDownTag:
            m_friends->pageDown();
            // The timer runs only when the panel really waits for the server. MSG_FRIENDS_UPDATED
            // cancels it in execute; otherwise CheckFriendRankListIsEmpty fires after ten seconds.
            if (m_friends->isAwaitingPage())
                scheduleOnce(&StartScene::CheckFriendRankListIsEmpty, kSecondsForFriends);
            return;
        case kPveRankUpTag:
        case kPveRankDownTag:
        case kRankUpTag:
        case kRankDownTag: return pageRanking(tag);
        case LobbyFriendPanel::kInviteButtonTag:
        case LobbyFriendPanel::kInviteImageTag: return askToInvite();
        default:
            // A negative index means that the tag belongs to no friend's button, and the tap does
            // nothing more.
            if (const int index = LobbyFriendPanel::friendOfButton(tag); index >= 0) joinFriend(index);
    }
}

void StartScene::joinFriend(int index) {
    // A copy, which the join request cannot change under it.
    const std::vector<TarenZoneProto::TGameFriendInfo> friends =
        FriendsInfoModel::Get()->getFriendsInfo().vecFriends;
    if (index < 0 || index >= static_cast<int>(friends.size())) return;
    const TarenZoneProto::TGameFriendInfo& chosen = friends[static_cast<std::size_t>(index)];
    const GameState::TUserGameState& where = chosen.stState.stUserGameState;
    // The place is the friend's last known one, and they may have moved on since. A refusal
    // reaches checkSitdownState, which tells the player so.
    MsgSDK::Get()->requestJoinTable(static_cast<int16_t>(where.iZoneID), static_cast<int16_t>(where.iRoomID),
                                    static_cast<int16_t>(where.iTableID), chosen.iOpenPlatType, chosen.uUin);
    // The sit-down answer says whether the player sits or looks on.
    GameInfoModel::Get()->followedUin = chosen.uUin;
}

void StartScene::onClickOtherInfo() {
    if (PlayerInfoModel::Get()->getMyInfo().tUserID.uUin == 0) return;
    removePanel(m_pOtherInfo);
    otherPlayerInfoScene* card = otherPlayerInfoScene::create();
    if (!card) return;
    card->m_pOwnerScene = this;
    addChild(card, kPlayerPanelZOrder);
    m_pOtherInfo = card;
}

void StartScene::sendInvitation(int event) {
    // A returned text is shown as a toast; null means that there is nothing to tell.
    if (const char* missing = shareInvitation(event == DLG_EVT_INVITE_BY_PIM))
        showToast(missing, kDialogZOrder, this);
}

// The event id carries the platform from here through notifyEvent to sendInvitation. With any
// other login type no question is opened.
void StartScene::askToInvite() {
    m_pDialog.close();
    const LoginType login = IAccount::get().getLoginType();
    if (login == LOGIN_TYPE_NQ)
        m_pDialog.open(DLG_STYLE_CONFIRM, DLG_EVT_INVITE_BY_NQ, "去邀请好友一起玩吧!");
    if (login == LOGIN_TYPE_PIM)
        m_pDialog.open(DLG_STYLE_CONFIRM, DLG_EVT_INVITE_BY_PIM, "去邀请好友一起玩吧!");
}

void StartScene::notifyEvent(BaseScene* from, int event, int result) {
    BaseScene::notifyEvent(from, event, result);
    // This result is looked at before the event, so an account switch works from whichever pop-up
    // or dialog sends it.
    if (result == DLG_RESULT_SWITCH_ACCOUNT) return switchAccount();

    switch (event) {
        case DLG_EVT_CONFIRM_EXIT_GAME:
            if (result == DLG_RESULT_BUTTON2) return Director::getInstance().end();
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_BACK_KEY) m_pDialog.close();
            return;

        case DLG_EVT_PROFILE_CLOSED:
            // The event does not say which profile was open, so both slots are emptied;
            // removePanel does nothing for an empty one.
            removePopUp(from);
            removePanel(m_pPlayerInfo);
            return removePanel(m_pMyInfo);
        case DLG_EVT_OTHER_PROFILE_CLOSED: removePopUp(from); return removePanel(m_pOtherInfo);
        case DLG_EVT_SETTINGS_CLOSED: return removePopUp(from);
        case DLG_EVT_OPEN_HELP: removePopUp(from); return Routes::get().openHelp(*this);
        case DLG_EVT_OPEN_FEEDBACK: removePopUp(from); return Routes::get().openFeedback(*this);
        case DLG_EVT_OPEN_ABOUT: removePopUp(from); return openAbout();
        case DLG_EVT_GUEST_LOGIN_PROMPT:
            return answerLoginPrompt(result, m_pDialog, [this](int change) { changeLoginTo(change); });
        case DLG_EVT_INVITE_BY_NQ:
        case DLG_EVT_INVITE_BY_PIM:
            // Only the two buttons count here: both close the question, and the second also sends
            // the invitation. Other results leave it open.
            if (result != DLG_RESULT_BUTTON1 && result != DLG_RESULT_BUTTON2) return;
            m_pDialog.close();
            if (result == DLG_RESULT_BUTTON2) sendInvitation(event);
            return;
        case DLG_EVT_POPUP_CLOSE:
        case DLG_EVT_POPUP_BACK:
            removePopUp(from);
            // onClickSetting does nothing while the settings are still showing, so this cannot
            // stack a second copy.
            if (m_bReopenSetting) onClickSetting();
            return;

        case DLG_EVT_TABLE_DISSOLVED:
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_DISMISS) m_pDialog.close();
            return;
        // Events that the lobby does not know go to the reconnection, whose dialogs would
        // otherwise get no answer.
        default: return m_reconnection.notifyEvent(event, result);
    }
}

// One press takes away one thing: a friend's panel first, then another player's, then the dialog.
// Only when none of these is open does it ask about leaving the game, so a second press closes
// that question again.
int StartScene::onKeyBackReleased() {
    if (m_pPlayerInfo) {
        removePanel(m_pPlayerInfo);
    } else if (m_pOtherInfo) {
        removePanel(m_pOtherInfo);
    } else if (m_pDialog.isOpen()) {
        m_pDialog.close();
    } else {
        m_pDialog.open(DLG_STYLE_CONFIRM, DLG_EVT_CONFIRM_EXIT_GAME, "是否退出游戏?");
    }
    return 1;
}
