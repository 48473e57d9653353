/*
 * Runs the panel of one contest: it binds the layout's widgets, switches tabs, answers buttons and
 * turns server messages into what the player sees. init() leaves the contest id at -1, so the
 * owner has to give the id afterwards and before a request goes out. MSG_CONTEST_DETAIL_UPDATED
 * stores the detail in m_detail and refills the tabs; signing up and withdrawing only send
 * requests, and the panel changes when execute() gets the answer. m_bSigned ties the rest
 * together: it decides whether closing asks first, whether polled numbers are shown and whether
 * the count drops on withdrawal.
 */
#include "scenes/lobby/MatchNoticeScene.h"

#include <algorithm>
#include <utility>

#include "bridge/BaseGame.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "net/IAccount.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "ui/DialogNewScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kToastZOrder = 210;
constexpr int32_t kNoSuchContest = 4003;
constexpr int kWaitingToastZOrder = 211;
constexpr int kQuestionZOrder = 100;
constexpr float kNarrowWidth = 960;
constexpr float kNarrowScale = 0.9f;
constexpr float kStampSeconds = 2;
constexpr int kWaitingToastSeconds = 5;

// Both tab arrays are indexed by the Tab enum, so their order must follow it: index 2 is
// TAB_RECORD, which pairs btn_record with Panel_matchRecord.
constexpr const char* kTabButtons[] = {"btn_gonggao", "btn_rukou", "btn_record", "btn_rank"};
constexpr const char* kTabPanels[] = {"Panel_gongGao", "Panel_ruKou", "Panel_matchRecord", "Panel_paiHang"};
constexpr const char* kCountDowns[] = {"Label_quXiaoTime", "Label_quXiaoTime2"};
constexpr const char* kSignUpButtons[] = {"Button_canSai", "btn_signup"};
constexpr const char* kWithdrawButtons[] = {"Button_quXiao", "btn_signup_cancle"};

}  // namespace

bool MatchNoticeScene::init() {
    if (!BaseScene::init("bridge_match_info/GameMatchScene.ExportJson")) return false;
    // An id set before init() would be lost here.
    m_nContestId = -1;
    bindWidgets();
    for (const char* name : kCountDowns) setShown(getNodeByName(name), false);
    scaleToFitScene(false);

    PlayerInfoModel& player = *PlayerInfoModel::Get();
    // The exchange reads the flag and clears it in one step, so the first panel opens on the
    // notice and later ones on the entrance, until something sets the flag again.
    showTab(std::exchange(player.isFirstNotice, false) ? TAB_NOTICE : TAB_ENTRANCE);
    return true;
}

void MatchNoticeScene::bindWidgets() {
    const Size screen = Director::getInstance().getVisibleSize();
    coverScreen(getNodeByName("Panel_mengBan"));
    if (Widget* frame = getNodeByName("ImageView_top3")) {
        frame->setPosition(screen.centre());
        // A screen 960 wide gets the frame at 0.9; one 961 wide keeps the layout's own scale.
        if (screen.width <= kNarrowWidth) frame->setScale(kNarrowScale);
    }
    if (auto* rule = getNodeByName<Text>("Label_rule3")) rule->setTextColor({242, 210, 100});
    // The home position has to be taken before the first fill, because fitRules() moves this label
    // and reckons from here.
    if (Widget* rules = getNodeByName("Label_rule2")) m_rulesHome = rules->getPosition();
    setShown(getNodeByName("Label_time"), false);

    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        m_tabButtons[tab] = getNodeByName(kTabButtons[tab]);
        m_tabPanels[tab] = getNodeByName(kTabPanels[tab]);
    }
    for (const char* name : {"btn_close", "btn_gonggao", "btn_rukou", "btn_record", "btn_rank",
                             "Button_canSai", "Button_quXiao", "btn_signup", "btn_signup_cancle"}) {
        addBtnEventListener(getNodeByName(name));
    }
    m_pRecordList = getNodeByName<ListView>("ListView_matchRecord");
    m_pRankList = getNodeByName<ListView>("ListView_paiHang");
    for (ListView* list : {m_pRecordList, m_pRankList}) {
        if (!list) continue;
        list->setTouchEnabled(true);
        list->setGravity(ListView::Gravity::Centre);
        list->setSelectionCallback([this](Ref*, ListViewEventType type) { onListViewItemEvent(type); });
    }
}

// Expects a tab from 0 to TAB_COUNT - 1; another value would leave no panel showing. Buttons or
// panels that the layout lacks are skipped.
void MatchNoticeScene::showTab(int tab) {
    for (int each = 0; each < TAB_COUNT; ++each) {
        if (Widget* button = m_tabButtons[each]) button->setFocused(each == tab);
        // The chosen tab is gold, and its words dark.
        if (auto* button = dynamic_cast<Button*>(m_tabButtons[each])) {
            TextStyle style = button->getTitleStyle();
            style.color = each == tab ? Color3B{0x4A, 0x2C, 0x08} : Color3B{0xFB, 0xF6, 0xEA};
            button->setTitleStyle(style);
        }
        Widget* panel = m_tabPanels[each];
        if (!panel) continue;
        // Panels are hidden by their scale, which keeps their children as the fills left them.
        if (each == tab) {
            panel->setVisible(true);
            panel->setTouchEnabled(true);
        }
        panel->setScale(each == tab ? 1 : 0);
    }
}

void MatchNoticeScene::onListViewItemEvent(ListViewEventType type) {
    if (type == ListViewEventType::SelectionBegan) m_bListTouched = false;
    if (type == ListViewEventType::SelectionCancelled) m_bListTouched = true;
}

// App messages

int MatchNoticeScene::execute(Msg* msg) {
    // Returns 1 for a message that belongs to this panel, even when the answer was a refusal, and
    // 0 for the rest.
    MatchInfoModel& contests = *MatchInfoModel::Get();
    switch (msg->id) {
        case MSG_CONTEST_DETAIL_UPDATED:
            // A refused detail is no detail: its fields, the sign-up among them, are only defaults.
            if (const int32_t result = contests.getDetail().iResultID; result != SVR_RESULT_OK) {
                if (result == kNoSuchContest) toast("比赛不存在", kToastZOrder);
                break;
            }
            // The detail is copied into the member first, since the four fills below read m_detail
            // and not the model.
            m_detail = contests.getDetail().stDetailInfo;
            // The fills append rows, so without this a second detail would repeat the records and
            // the ranking.
            if (m_pRecordList) m_pRecordList->removeAllChildren();
            if (m_pRankList) m_pRankList->removeAllChildren();
            setRuKouInfo();
            setGongGaoInfo();
            setRecordInfo();
            setRankInfo();
            // This must follow the fills: setGongGaoInfo() offers the sign-up buttons and hides
            // the withdraw ones, and showSignUp() turns that round for a player who is signed up.
            if (m_detail.bSignedUp) {
                toast("您已经报名", kToastZOrder);
                showSignUp(true);
            } else if (m_bClickedNextSign) {
                // The answer comes back as MSG_SIGNUP_RESULT, and only that shows the signed-up
                // state.
                MsgSDK::Get()->requestSignup(m_nContestId);
            }
            break;
        case MSG_SIGNUP_RESULT:
            switch (msg->param) {
                case 0: showSignUp(false); break;
                case 4001: toast("您已经报名", kToastZOrder); break;
                case kNoSuchContest: toast("比赛不存在", kToastZOrder); break;
                case 4004: toast("您还在比赛中,不能报名", kToastZOrder); break;
                default: break;
            }
            break;
        case MSG_UNDO_SIGNUP_RESULT:
            // A refused withdrawal leaves m_bSigned, the timers and the buttons as they were, so
            // the player still counts as signed up.
            if (contests.getUndoSignupInfo().iResultID != 0) {
                toast("后台返回错误，未能取消报名！", kDialogZOrder);
            } else {
                showCancelSign();
            }
            break;
        case MSG_CONTEST_BEGIN: {
            BaseGame::zoneID = ZONE_CONTEST;
            // The id is read before the downloads and pictures are dropped, and no member is
            // touched once the route to the table has been opened.
            const int contestId = m_nContestId;
            DownloadManger::destroyDownloadManger();
            m_pictures.clear();
            Routes::get().openContestTable(contestId);
            break;
        }
        case MSG_SIGN_NUM_REFRESHED:
            // The number is stored even when the player is not signed up, because showSignUp()
            // compares it with the detail's count.
            m_nSignNum = contests.getRuKouRefreshInfo().stSignStatus.iSignNum;
            if (m_bSigned) showSignCount();
            break;
        default: return 0;
    }
    return 1;
}

// Signing up and withdrawing

void MatchNoticeScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget || type != TouchEventType::Ended) return;
    const std::string& name = widget->getName();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        if (name == kTabButtons[tab]) return showTab(tab);
    }
    if (name == "Button_canSai" || name == "btn_signup") {
        // Guests are turned away here, before a request is sent.
        if (IAccount::get().getLoginType() == LOGIN_TYPE_GUEST) {
            return toast("暂未对游客开放，请登录！", kDialogZOrder);
        }
        signUp();
        if (name == "Button_canSai") showTab(TAB_ENTRANCE);
        return;
    }
    if (name == "Button_quXiao" || name == "btn_signup_cancle") {
        return MsgSDK::Get()->requestUndoSignup(m_nContestId);
    }
    // A signed-up player is asked first, since leaving by this way also withdraws them if they
    // agree.
    if (name == "btn_close") return m_bSigned ? showClosePopView() : closePanel();
    if (name == "Button_cancel") return hideClosePopView();
    if (name == "Button_sure") {
        // The pressed button belongs to the question being removed, so neither the widget nor its
        // name may be used after this. The panel then closes without waiting for the answer to the
        // withdrawal.
        hideClosePopView();
        MsgSDK::Get()->requestUndoSignup(m_nContestId);
        return closePanel();
    }
}

void MatchNoticeScene::signUp() {
    MsgSDK::Get()->requestSignup(m_nContestId);
}

// Puts the panel into the signed-up state and starts the count-down and the poll. It may run again
// while the player is signed up; the count-down then starts over from kSignUpSeconds.
void MatchNoticeScene::showSignUp(bool already) {
    m_bSigned = true;
    // The detail was counted before this sign-up; the player counts from now on, before the first poll
    // answers.
    m_nSignNum = std::max(m_nSignNum, m_detail.iSignNum + (already ? 0 : 1));
    if (!already) flashSignResult("报名成功");
    setShown(getNodeByName("Label_baoMing"), true);
    setShown(getNodeByName("Label_tuiSai"), false);
    for (const char* name : kSignUpButtons) offer(getNodeByName(name), false);
    for (const char* name : kWithdrawButtons) offer(getNodeByName(name), true);
    setShown(getNodeByName("yiBaoMingImg"), true);

    m_nCountDown = kSignUpSeconds;
    for (const char* name : kCountDowns) {
        setText(getNodeByName<Text>(name), "(" + std::to_string(m_nCountDown) + ")");
        setShown(getNodeByName(name), true);
    }
    // Both timers are taken off before they are set, so a repeated call does not depend on how the
    // scheduler treats a callback that is already there.
    unschedule(&MatchNoticeScene::updateTime);
    unschedule(&MatchNoticeScene::updateSingUpNums);
    schedule(&MatchNoticeScene::updateTime, 1);
    schedule(&MatchNoticeScene::updateSingUpNums, 1);
    setShown(getNodeByName("Panel_tips"), true);
    setShown(getNodeByName("yiBaoNum"), true);
    showSignCount();
}

void MatchNoticeScene::showSignCount() {
    for (const char* name : {"yiBaoNum", "ruKouNum"})
        setText(getNodeByName<Text>(name), std::to_string(m_nSignNum));
}

// From 300 the labels run down to (1) after 299 ticks. The 300th reaches 0, stops this timer,
// hides the labels and tells the player to go on waiting.
void MatchNoticeScene::updateTime(float) {
    if (m_nCountDown >= 1) --m_nCountDown;
    if (m_nCountDown > 0) {
        for (const char* name : kCountDowns) {
            setText(getNodeByName<Text>(name), "(" + std::to_string(m_nCountDown) + ")");
            setShown(getNodeByName(name), true);
        }
        return;
    }
    // The sign-up stands; only the count-down ends.
    unschedule(&MatchNoticeScene::updateTime);
    for (const char* name : kCountDowns) setShown(getNodeByName(name), false);
    toast("未满足开赛人数，请继续等待...", kWaitingToastZOrder, kWaitingToastSeconds);
}

// Polls once a second, and goes on after the count-down has ended until showNotSigned() stops it.
// The answer arrives as MSG_SIGN_NUM_REFRESHED, which shows the new number itself.
void MatchNoticeScene::updateSingUpNums(float) {
    MsgSDK::Get()->requestRefreshSignNum(m_nContestId);
    showSignCount();
}

void MatchNoticeScene::showCancelSign() {
    showNotSigned();
    flashSignResult("已取消报名");
}

// Passing false only records the flag. Passing true clears the sign-up without the withdrawal
// stamp, and hides a stamp still on show, as the player did not withdraw.
void MatchNoticeScene::setLoginAgain(bool again) {
    m_bLoginAgain = again;
    if (!again) return;
    showNotSigned();
    if (Widget* stamp = getNodeByName("ImageView_signResult")) {
        stamp->stopAllActions();
        stamp->setVisible(false);
    }
}

void MatchNoticeScene::showNotSigned() {
    // The exchange lets the player be taken off the count only once: 13 becomes 12, and a second
    // call leaves 12. The floor keeps a count of 0 from going negative.
    if (std::exchange(m_bSigned, false)) {
        m_nSignNum = std::max(0, m_nSignNum - 1);
        setText(getNodeByName<Text>("ruKouNum"), std::to_string(m_nSignNum));
    }
    setShown(getNodeByName("Label_baoMing"), false);
    setShown(getNodeByName("Label_tuiSai"), true);
    offerSignUp(true);
    for (const char* name : kWithdrawButtons) offer(getNodeByName(name), false);
    for (const char* name : {"yiBaoMingImg", "Panel_tips", "yiBaoNum"}) setShown(getNodeByName(name), false);
    unschedule(&MatchNoticeScene::updateTime);
    unschedule(&MatchNoticeScene::updateSingUpNums);
    m_nCountDown = kSignUpSeconds;
}

void MatchNoticeScene::offerSignUp(bool offered) {
    // The check for an ended contest sits here, so callers can pass true without looking at the
    // status.
    for (const char* name : kSignUpButtons) offer(getNodeByName(name), offered && !isOver());
}

void MatchNoticeScene::flashSignResult(const std::string& text) {
    Widget* stamp = getNodeByName("ImageView_signResult");
    if (!stamp) return;
    setText(stamp->seek<Text>("Label_signResult"), text);
    // Drops the hide still pending from an earlier stamp. Without it, a withdrawal 1.5 seconds
    // after a sign-up would lose its stamp after half a second.
    stamp->stopAllActions();
    stamp->setVisible(true);
    stamp->runAction(act::sequence(act::delay(kStampSeconds), act::hide()));
}

void MatchNoticeScene::toast(const std::string& text, int zOrder, int seconds) {
    // The default length goes through the shared toast; another length, such as the 5 seconds of
    // the waiting notice, needs a dialog of its own, because showToast() is given no duration.
    if (seconds == 2) {
        showToast(text, zOrder, this);
        return;
    }
    if (auto* notice = DialogNewScene::create(DLG_STYLE_TOAST, DLG_EVT_TOAST, seconds, text)) {
        addChild(notice, zOrder);
    }
}

// The withdrawal question

void MatchNoticeScene::showClosePopView() {
    // An earlier question is removed first, so that two are not stacked and m_pClosePopView refers
    // to the one on screen.
    hideClosePopView();
    Widget* question = loadLayout("bridge_tanchukuang/QuXiaoBaoMing.ExportJson");
    if (!question) return;
    const Size screen = Director::getInstance().getVisibleSize();
    question->setAnchorPoint(kAnchorCentre);
    question->setPosition(screen.centre());
    question->setTouchEnabled(true);
    question->setVisible(true);
    SoundManager::getInstance()->playShow();
    coverScreen(question->seek<Widget>("mengBan"));
    for (const char* name : {"Button_cancel", "Button_sure"}) {
        Widget* button = question->seek<Widget>(name);
        if (!button) continue;
        button->setEnabled(true);
        // The question's buttons report to the same onBtnEventCallBack() as the panel's, which
        // tells them apart by name.
        addBtnEventListener(button);
    }
    addChild(question, kQuestionZOrder);
    m_pClosePopView = question;
}

void MatchNoticeScene::hideClosePopView() {
    if (!m_pClosePopView) return;
    m_pClosePopView->removeFromParent();
    m_pClosePopView = nullptr;
}

int MatchNoticeScene::onKeyBackReleased() {
    // For a signed-up player the back key replaces an open question with a fresh one, so pressing
    // it repeatedly does not close the panel.
    hideClosePopView();
    if (m_bSigned) {
        showClosePopView();
    } else {
        closePanel();
    }
    return 1;
}
