/*
 * Shows the player's own profile on two pages, online play and contests, with one tab for each.
 * init builds the panel on the online page, and setDetailInfo then fills both pages at once, so
 * changing tabs only shows and hides and reads no data. A head picture with an address is loaded
 * separately and arrives in onNetDataLoader. Closing, by button or back key, is reported to the
 * owner through notifyEvent.
 */
#include "scenes/common/MyInfoScene.h"

#include "engine/widgets/Button.h"
#include "net/models/LoginModel.h"
#include "scenes/common/ProfileFigures.h"
#include "ui/DialogIds.h"
#include "ui/HeadPicture.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kNickHanzi = 5;

void setNumber(Text* label, int64_t number) {
    setText(label, std::to_string(number));
}

}  // namespace

MyInfoScene* MyInfoScene::create() {
    return engine::create<MyInfoScene>();
}

bool MyInfoScene::init() {
    if (!BaseScene::init("PersonCenterAndLoginUI/PersonInfo.ExportJson")) return false;
    createUI();
    return true;
}

void MyInfoScene::createUI() {
    SoundManager::getInstance()->playShow();
    // The dim only keeps the touches from the lobby beneath.
    if (Widget* dim = getNodeByName("mengBan")) {
        // The dim and the callback are optional: a layout without the widget still opens, only
        // without this cover.
        coverScreen(dim);
        dim->setTouchCallback(std::bind_front(&MyInfoScene::onTouchEvent, this));
    }
    centreOnScreen(getNodeByName("ImageView_bg"));
    for (const char* name : {"Button_close", "Button_line", "Button_match"})
        addBtnEventListener(getNodeByName(name));
    showPage(true);
    scaleToFitScene(false);
}

// The same flag drives both tabs and both panels in opposite directions, so one page is open at a
// time and its tab is the focused one.
void MyInfoScene::showPage(bool online) const {
    if (auto* tab = getNodeByName("Button_line")) tab->setFocused(online);
    if (auto* tab = getNodeByName("Button_match")) tab->setFocused(!online);
    setShown(getNodeByName("Panel_line"), online);
    setShown(getNodeByName("Panel_match"), !online);
}

// Does nothing before the layout is loaded or for a null info. It may be called again, and each
// call overwrites the figures of both pages.
void MyInfoScene::setDetailInfo(const TarenCommProto::TPlayerInfo* info) {
    if (!m_pRootWidget || !info) return;
    // The default comes first, so it stays when there is no address or the download brings
    // nothing.
    HeadPicture(getNodeByName<ImageView>("ImageView_icon")).showDefault();
    if (!info->sHeadUrl.empty()) m_loader.load(info->sHeadUrl, this, LoginModel::Get()->getUin());
    setPlayerName(getNodeByName<Text>("Label_nickNum"), info->sName, info->tUserID.uUin, kNickHanzi);
    fillOnline(*info);
    fillContests(*info);
}

void MyInfoScene::fillOnline(const TarenCommProto::TPlayerInfo& info) const {
    // The points show as the server's older clients did: their low 32 bits, signed.
    setNumber(getNodeByName<Text>("lianWangJiFen"), static_cast<int32_t>(info.lPoints));
    setNumber(getNodeByName<Text>("lianWangJuShu"), profile::gamesOf(info));
    setNumber(getNodeByName<Text>("winNum"), info.iWinCount);
    setNumber(getNodeByName<Text>("loseNum"), info.iLoseCount);
    setNumber(getNodeByName<Text>("peaceNum"), info.iEqualCount);
    setNumber(getNodeByName<Text>("taoPaoNum"), info.iEscCount);
    std::string title;
    // One call yields both parts of the level: the index picks the medal picture, and the title is
    // written into the string for the label.
    const int level = Utils::getLvIndex(info.lPoints, title);
    showPicture(getNodeByName<ImageView>("xunZhangImg"), profile::levelPicture(level));
    setText(getNodeByName<Text>("Label_levelNum"), title);
    if (auto* bar = getNodeByName<LoadingBar>("LevelBar_line"))
        bar->setPercent(Utils::getLvPercent(info.lPoints));
    setText(getNodeByName<Text>("Label_shengLvNum"), profile::exactWinRate(info));
}

void MyInfoScene::fillContests(const TarenCommProto::TPlayerInfo& info) const {
    setNumber(getNodeByName<Text>("jiFenNum"), info.iContestScore);
    setNumber(getNodeByName<Text>("qiaoBNum"), info.iContestQiaoB);
    setNumber(getNodeByName<Text>("allJuNum"), info.iContestRoundCount);
    setNumber(getNodeByName<Text>("escapeNum"), info.iContestEscCount);
    setNumber(getNodeByName<Text>("weekNum"), info.iContestWeekRoundCount);
    // The week's skill goes here and the overall skill into Label_shengLvNum2 at the end, both
    // through the same formatting.
    setText(getNodeByName<Text>("weekSkill"), profile::hundredthsPercent(info.iContestWeekSkillScore));
    std::string title;
    Utils::getMatchLevel(info.iContestScore, title);
    setText(getNodeByName<Text>("levelNum_match"), title);
    if (auto* bar = getNodeByName<LoadingBar>("LevelBar_match"))
        bar->setPercent(Utils::getLvPercent(info.iContestScore));
    setText(getNodeByName<Text>("Label_shengLvNum2"), profile::hundredthsPercent(info.iContestSkillScore));
}

// The message is taken but the panel's own figures are not refreshed by it; they change only
// through setDetailInfo.
int MyInfoScene::execute(Msg* msg) {
    // Taken, so that the lobby beneath does not redraw while the panel is open.
    return msg && msg->id == MSG_PLAYER_INFO_UPDATED ? 1 : 0;
}

void MyInfoScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    // The buttons are told apart by their layout names, so the sender must be a widget; anything
    // else is dropped.
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    const std::string& name = widget->getName();
    if (name == "Button_close") return releasePanel();
    if (name == "Button_line") return showPage(true);
    if (name == "Button_match") return showPage(false);
}

// The widget is looked up again on arrival, since the panel keeps no pointer to it.
void MyInfoScene::onNetDataLoader(const char* path, unsigned int) {
    HeadPicture(getNodeByName<ImageView>("ImageView_icon")).showFile(path);
}

int MyInfoScene::onKeyBackReleased() {
    releasePanel();
    return 1;
}

// Removes nothing itself: the panel stays until the receiver of this event takes it down.
void MyInfoScene::releasePanel() {
    notifyEvent(this, DLG_EVT_PROFILE_CLOSED, 0);
}
