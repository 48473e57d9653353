/*
 * Shows the contests as a scrolling row of tiles and opens a detail panel over them. bindWidgets
 * asks the server for the list, and showMatch builds the tiles once the list has come. A tap finds
 * its contest through the tile's tag, an index into m_contests, then opens the panel and asks for
 * the detail. Tiles and panel share the download queue, so closing the panel or leaving the scene
 * drops the pictures still under way for both.
 */
#include "scenes/lobby/MatchCenterScene.h"

#include <algorithm>
#include <utility>

#include "engine/layout/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "net/models/MatchInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/ContestMail.h"
#include "scenes/lobby/GameResume.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/MatchNoticeScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;
using TarenContestProto::TContestBaseInfo;

namespace {

constexpr int kBackgroundZOrder = 0;
constexpr int kNoticeZOrder = 10;
constexpr int kRulesZOrder = 100;
/// On the narrowest screens the rules' card would touch the edges.
constexpr float kNarrowWidth = 960;
constexpr float kNarrowScale = 0.9f;
/// The list has laid out its tiles by then.
constexpr float kSecondsBeforeScroll = 0.01f;

/// "15.3.1": the local date, with the year less 2000.
std::string shortDate(int32_t seconds) {
    // The fields are printed as they come, so getTimeData has to give a full year and a month
    // counted from 1, unlike a standard std::tm. 2015, 3 and 1 then give "15.3.1", without leading
    // zeros.
    const std::tm date = Utils::getTimeData(seconds);
    return std::to_string(date.tm_year - 2000) + "." + std::to_string(date.tm_mon) + "." +
           std::to_string(date.tm_mday);
}

}  // namespace

// The reconnection works on m_pDialog, so the header must keep declaring the dialog slot before
// it: members are built in the order of declaration. When it gives up, the reason is copied into
// the inner lambda and shown by the login scene.
MatchCenterScene::MatchCenterScene()
    : m_reconnection(
          m_pDialog, "您已断线,请检查网络设置!", DLG_EVT_RECONNECT,
          [this](const std::string& reason) { leaveFor([reason] { Routes::get().openLogin(reason); }); }) {}

MatchCenterScene::~MatchCenterScene() {
    m_pDialog.close();
    // The panel is reference-counted and points back here, so that pointer is cut before the
    // centre is gone.
    if (m_pNoticeScene) m_pNoticeScene->m_pOwnerScene = nullptr;
}

bool MatchCenterScene::init() {
    if (!BaseScene::init("bridge_match/GameMatchScene.ExportJson")) return false;
    bindWidgets();
    scaleToFitScene(false);

    const Size screen = Director::getInstance().getVisibleSize();
    auto* background = engine::create<Sprite>("match_bg.png");
    background->setPosition(screen.centre());
    addChild(background, kBackgroundZOrder);
    return true;
}

void MatchCenterScene::bindWidgets() {
    const Size screen = Director::getInstance().getVisibleSize();
    coverScreen(getNodeByName("Panel_mengBan"));
    // Widgets are looked up by name in the layout, and one that is missing is left out. The two
    // corner buttons keep to 5% and 95% of the screen's width, whatever that is.
    if (Widget* bottom = getNodeByName("Panel_bottom")) {
        bottom->setAnchorPoint(kAnchorCentre);
        bottom->setPositionX(screen.width * 0.5f);
    }
    if (Widget* back = getNodeByName("btn_back")) back->setPositionX(screen.width * 0.05f);
    if (Widget* help = getNodeByName("btn_help")) help->setPositionX(screen.width * 0.95f);
    for (const char* name : {"btn_back", "btn_help", "Button_email"})
        addBtnEventListener(getNodeByName(name));

    m_email = getNodeByName("Button_email");
    offer(m_email, false);
    // Covers a result that came before this scene was open. One that comes later reaches the
    // button through MSG_CONTEST_RESULT_NOTIFY.
    if (MatchInfoModel::Get()->isResultReceived) pulseContestMail(m_email);

    m_pList = getNodeByName<ListView>("ListView_mid");
    if (m_pList) {
        m_pList->setDirection(ScrollView::Direction::Horizontal);
        m_pList->setGravity(ListView::Gravity::Centre);
    }
    MsgSDK::Get()->requestMatchList();
}

// The tiles

void MatchCenterScene::showMatch() {
    // A copy, replaced together with the tiles, so the index in a tile's tag keeps naming the
    // right contest even if the model's list changes in the meantime.
    m_contests = MatchInfoModel::Get()->getList().vecContests;
    // Each list replaces the last one's tiles, and the pictures that they were waiting for.
    m_pictures.cancel();
    // -1 stands for no running contest found yet. The loop below takes the first one, since any
    // value it stores is 0 or more.
    m_fScrollPercent = -1;
    if (!m_pList) return;
    m_pList->removeAllChildren();

    Widget* model = loadLayout("bridge_match/Match_Playing.ExportJson");
    if (!model) return;
    const float width = model->getContentSize().width;
    // Sized so that three tiles and two gaps fill the list: a list 1000 wide with tiles of 300
    // gets gaps of 50. Where three tiles do not fit, the gap is 0 and not negative.
    const float margin = std::max(0.f, (m_pList->getContentSize().width - 3 * width) * 0.5f);
    m_pList->setItemsMargin(margin);
    // A leading gap, so that the first contest stands in the middle.
    Widget* spacer = model->clone();
    spacer->setVisible(false);
    m_pList->addChild(spacer);

    const int count = static_cast<int>(m_contests.size());
    for (int i = 0; i < count; ++i) {
        const TContestBaseInfo& contest = m_contests[static_cast<std::size_t>(i)];
        Widget* tile = model->clone();
        m_pList->addChild(tile);
        auto* button = tile->seek<Button>("btn_info");
        // A tile without its button still takes its place in the row. Tags come from i and not
        // from a count of buttons, so the tiles after it keep the right contest.
        if (!button) continue;
        button->setVisible(false);
        button->setTag(kTileTagBase + i);
        addListViewBtnEventListener(button);
        setText(button->seek<Text>("Label_time"),
                shortDate(contest.iStartTime) + "-" + shortDate(contest.iEndTime));
        if (contest.iStatus == TarenContestProto::CONTEST_STATUS_NOT_OPEN) {
            // A contest that is not open yet takes no taps, so its detail cannot be opened from
            // the tile.
            button->setTouchEnabled(false);
            setShown(button->seek("ImageView"), false);
            setShown(button->seek("ImageView_timebg"), false);
            setShown(button->seek("ImageView_soon"), true);
        }
        m_pictures.setMatchIcon(contest.iContestID, contest.sPicUrl, button);

        if (contest.iStatus == TarenContestProto::CONTEST_STATUS_RUNNING && m_fScrollPercent < 0) {
            // As far as the list goes, the running contest comes to the middle.
            const float range = width * (count + 1) + margin * count - m_pList->getContentSize().width;
            m_fScrollPercent = range > 0 ? std::min(100.f, (width + margin) * i * 100 / range) : 0;
        }
    }
    scheduleOnce(&MatchCenterScene::updateListPosition, kSecondsBeforeScroll);

    MatchInfoModel& contests = *MatchInfoModel::Get();
    // An empty list leaves both requests standing for the next one. When no contest can be chosen,
    // the wish for a detail is dropped but the sign-up flag stays set; otherwise the flag is read
    // and cleared in one step, so a later list does not sign the player up again.
    if ((contests.signsUpForNextRound || m_bOpensDetail) && !m_contests.empty()) {
        m_bOpensDetail = false;
        const int contestId = listedOrRunning(getContestId());
        if (contestId == -1) return;
        showDetail(contestId, std::exchange(contests.signsUpForNextRound, false));
    }
}

int MatchCenterScene::listedOrRunning(int contestId) const {
    const auto listed = std::ranges::find(m_contests, contestId, &TContestBaseInfo::iContestID);
    if (listed != m_contests.end()) return contestId;
    // A table that came back without learning its contest goes on in the one that runs.
    const auto running =
        std::ranges::find(m_contests, TarenContestProto::CONTEST_STATUS_RUNNING, &TContestBaseInfo::iStatus);
    return running != m_contests.end() ? running->iContestID : -1;
}

void MatchCenterScene::showDetail(int contestId, bool signsUp) {
    const auto listed = std::ranges::find(m_contests, contestId, &TContestBaseInfo::iContestID);
    m_nContestId = contestId;
    // A contest that is not in the list still gets its panel, with state 0.
    openNotice(contestId, listed != m_contests.end() ? listed->iStatus : 0);
    if (!m_pNoticeScene) return;
    // Set on the panel before the detail is asked for, so the wish to sign up is in place when the
    // answer comes.
    m_pNoticeScene->setClickedNextSign(signsUp);
    MsgSDK::Get()->requestMatchDetail(contestId);
}

void MatchCenterScene::addListViewBtnEventListener(Widget* button) {
    button->setTouchCallback(
        [this](Ref* sender, TouchEventType type) { onListViewBtnEventCallBack(sender, type); });
}

void MatchCenterScene::onListViewBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<Widget*>(sender);
    if (!button || type != TouchEventType::Ended) return;
    const int index = button->getTag() - kTileTagBase;
    // The tag is checked against the current list before it is used as an index: 1002 means index
    // 2, and a tag outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(m_contests.size())) return;
    const TContestBaseInfo& contest = m_contests[static_cast<std::size_t>(index)];
    m_nContestId = contest.iContestID;
    openNotice(contest.iContestID, contest.iStatus);
    MsgSDK::Get()->requestMatchDetail(contest.iContestID);
}

void MatchCenterScene::updateListPosition(float) {
    // Neither -1, for no running contest, nor 0, for one that already stands in the middle, needs
    // a scroll.
    if (m_pList && m_fScrollPercent > 0) m_pList->scrollToPercent(m_fScrollPercent);
}

void MatchCenterScene::openNotice(int contestId, int contestState) {
    // Closing the old panel first keeps at most one open, and its pictures cannot arrive for the
    // new one.
    closeNotice();
    m_pNoticeScene = MatchNoticeScene::create();
    if (!m_pNoticeScene) return;
    m_pNoticeScene->m_pOwnerScene = this;
    m_pNoticeScene->setContestID(contestId, contestState);
    addChild(m_pNoticeScene, kNoticeZOrder);
}

void MatchCenterScene::closeNotice() {
    if (!m_pNoticeScene) return;
    // The panel's picture may still be on its way; the new queue hears nothing of it. The centre's own
    // tiles lose theirs too, as they would on leaving.
    DownloadManger::destroyDownloadManger();
    m_pictures.clear();
    // The way back to the centre is cut before the panel is removed, and the reference is let go
    // last, so the panel lives through its own removal.
    m_pNoticeScene->m_pOwnerScene = nullptr;
    m_pNoticeScene->removeFromParent();
    m_pNoticeScene = nullptr;
}

// The rules

void MatchCenterScene::showRuleUI() {
    hideRuleUI();
    Widget* panel = loadLayout("bridge_match_info/MatchHelpUI.ExportJson");
    if (!panel) return;
    const Size screen = Director::getInstance().getVisibleSize();
    panel->setAnchorPoint(kAnchorCentre);
    panel->setPosition(screen.centre());
    panel->setTouchEnabled(true);
    // The card alone is scaled, to 0.9 on screens up to 960 wide; the cover behind it still fills
    // the screen.
    if (Widget* card = panel->seek<Widget>("ImageView_bg"); card && screen.width <= kNarrowWidth) {
        card->setScale(kNarrowScale);
    }
    SoundManager::getInstance()->playShow();
    coverScreen(panel->seek<Widget>("mengBan"));
    addBtnEventListener(panel->seek<Widget>("Button_close"));
    if (Widget* text = panel->seek<Widget>("ScrollView_mid")) text->setTouchEnabled(true);
    addChild(panel, kRulesZOrder);
    m_pRulePanel = panel;
}

void MatchCenterScene::hideRuleUI() {
    if (!m_pRulePanel) return;
    m_pRulePanel->removeFromParent();
    m_pRulePanel = nullptr;
}

// Buttons

void MatchCenterScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget || type != TouchEventType::Ended) return;
    // Buttons are told apart by their layout names, so a name changed in the layout has to change
    // here and where the listener is added. Button_close belongs to the rules panel and not to the
    // main layout.
    const std::string& name = widget->getName();
    if (name == "btn_back") return leaveFor([] { Routes::get().openLobby(); });
    if (name == "btn_help") return m_pRulePanel ? hideRuleUI() : showRuleUI();
    if (name == "Button_close") return hideRuleUI();
    if (name == "Button_email") return readContestMail(*this, m_email);
}

int MatchCenterScene::onKeyBackReleased() {
    // With a detail panel open, the key closes just that; another press goes to the lobby.
    if (m_pNoticeScene) {
        closeNotice();
    } else {
        leaveFor([] { Routes::get().openLobby(); });
    }
    return 1;
}

void MatchCenterScene::leaveFor(const std::function<void()>& openNextScene) {
    // The downloads end before the next scene opens, as it may start its own. The callback comes
    // last, and code after a call to leaveFor should not count on this scene still being the
    // running one.
    DownloadManger::destroyDownloadManger();
    m_pictures.clear();
    openNextScene();
}
