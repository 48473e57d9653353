/*
 * Brings the lobby up in stages. init loads the layout, binds its widgets and keeps the moving
 * panels hidden; layoutAfterVisit then slides them in and books moveFinished, which looks for an
 * update, greets the player and asks for the ranks. Apart from that chain,
 * onEnterTransitionDidFinish handles a lost login, a link meant for another account and a waiting
 * invitation. Popups hold a pointer back to the scene, which has to be cleared when either side
 * goes first.
 */
#include "scenes/lobby/StartScene.h"

#include "bridge/BaseGame.h"
#include "engine/animation/ArmatureData.h"
#include "engine/graphics/Picture.h"
#include "engine/io/SettingsStore.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Actions.h"
#include "net/IAccount.h"
#include "net/models/GameInfoModel.h"
#include "net/models/InviteModel.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "net/update/CUpdateGameHelper.h"
#include "scenes/common/ContestMail.h"
#include "scenes/lobby/StartTipsScene.h"
#include "scenes/lobby/UpdateScene.h"
#include "scenes/lobby/XinshouTankuangScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/DownloadManger.h"

using namespace engine;

namespace {

constexpr int kBackgroundZOrder = 0;
constexpr int kPromptZOrder = 100;
/// The narrowest screens have no room for the decoration between the friends and the modes.
constexpr float kNarrowWidth = 960;
/// How far right of its layout place the friend list comes to rest, on the narrowest screens and on others.
constexpr float kFriendShiftNarrow = 24;
constexpr float kFriendShiftWide = 16;

// The last mode button waits 0.6 s and slides for 0.5 s, so all of them are at rest after 1.1 s.
constexpr float kSecondsToModes = 1.1f;
constexpr float kModeSlide = 0.5f;

struct ModeEntrance {
    const char* name;
    float delay;
};
// Serves twice: slideIn takes the delays from it, and bindWidgets the names of the buttons to move
// on narrow screens.
constexpr ModeEntrance kModeEntrances[] = {
    {"Button_begin", 0.5f}, {"Button_danjichang", 0.4f}, {"Button_match", 0.6f}};

}  // namespace

// Coming in

StartScene::StartScene()
    : m_reconnection(
          m_pDialog, "您已断线,请检查网络设置!", DLG_EVT_RECONNECT,
          [this](const std::string& reason) { leaveFor([&] { Routes::get().openLogin(reason); }); }) {}

StartScene::~StartScene() {
    m_pDialog.close();
    // The popup may outlive the scene, and must not reach back into it through this pointer.
    if (m_pBeginnerPopup) m_pBeginnerPopup->m_pOwnerScene = nullptr;
    removePanel(m_pPlayerInfo);
    removePanel(m_pOtherInfo);
    DownloadManger::destroyDownloadManger();
}

void StartScene::purgeCaches() {
    purgeLayouts();
    purgeUnusedPictures();
    purgeArmatureData();
}

void StartScene::loadActionImage(const std::string& name, int count) {
    addArmatureFiles(name, count);
}

bool StartScene::init() {
    // Runs before the lobby's own layout is loaded, so that what is dropped was left by earlier
    // scenes.
    purgeCaches();
    if (!BaseScene::init("HallAndFriendListUI/GameHallUI.ExportJson")) return false;
    scaleToFitScene(false);

    // The profile may have changed at the table, so every lobby asks for it afresh.
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    // With a uin of 0 there is no player to ask about, and the request is skipped.
    if (me.tUserID.uUin != 0) {
        MsgSDK::Get()->requestUserInfo(me.tUserID.uUin, me.tUserID.iOpenPlatType, me.tUserID.sOpenID);
    }
    m_nSceneKind = SCENE_KIND_LOBBY;

    bindWidgets();
    addBackground();
    // Needs m_email, which bindWidgets has just set.
    if (MatchInfoModel::Get()->isResultReceived) pulseContestMail(m_email);

    PlayerInfoModel& player = *PlayerInfoModel::Get();
    // The flag is cleared as it is read, so the saved deals reopen once and not in every later
    // lobby.
    if (std::exchange(player.reopensSavedDeals, false)) Routes::get().openSavedDeals(*this, true);

    MsgSDK::Get()->requestAreaList();
    return true;
}

void StartScene::bindWidgets() {
    m_women = getNodeByName("Panel_women");
    m_upButtons = getNodeByName("Panel_upBtn");
    m_bottom = getNodeByName("Panel_bottom");
    m_friendPanel = getNodeByName("Panel_friendRank");
    m_email = getNodeByName("Button_email");

    const Size screen = Director::getInstance().getVisibleSize();
    if (m_women) {
        m_women->setPosition(screen.centre());
        m_women->setVisible(screen.width > kNarrowWidth);
    }
    // Without the decoration the modes stand in the middle of the room that the friends leave, rather than
    // at the edge with a gap between.
    if (screen.width <= kNarrowWidth && m_friendPanel) {
        // Counts the shift that slideIn will add, so the buttons are centred on where the panel
        // comes to rest. A panel at x 0 and 400 wide ends at 424, and on a screen 960 wide the
        // buttons go to 692. This has to happen before slideIn, which takes their present place as
        // the end of the slide.
        const float friendsEnd =
            m_friendPanel->getPosition().x + kFriendShiftNarrow + m_friendPanel->getContentSize().width;
        for (const auto& mode : kModeEntrances) {
            if (Widget* button = getNodeByName(mode.name))
                button->setPositionX((friendsEnd + screen.width) / 2);
        }
    }
    // The two halves of the bottom strip meet in the middle, whatever the width.
    if (auto* strip = getNodeByName("ImageView_di1"); strip && strip->getContentSize().width > 0) {
        // A screen 1280 wide and a strip 800 wide give 0.8. Both halves take the scale of the
        // first, and only across; their height stays.
        const float scale = screen.width * 0.5f / strip->getContentSize().width;
        for (const char* name : {"ImageView_di1", "ImageView_di2"}) {
            if (Widget* half = getNodeByName(name)) half->setScale(scale, half->getScaleY());
        }
    }
    // Hidden until slideIn shows them, or they would be seen standing in their layout places
    // before the entrance.
    for (Widget* panel : {m_upButtons, m_bottom, m_friendPanel}) setShown(panel, false);
    offer(m_email, false);

    for (const char* name : {"Button_begin", "Button_danjichang", "Button_match", "Button_xinshouJC",
                             "Button_huigu", "Button_paihangbang", "Button_shezhi", "Button_email"}) {
        addBtnEventListener(getNodeByName(name));
    }
    // The head is a picture and not a button, so its touches are switched on by hand.
    if (auto* head = getNodeByName<ImageView>("ImageView_icon")) {
        head->setTouchEnabled(true);
        addBtnEventListener(head);
    }

    // The space at the end of "Label_jifen " is part of the name looked up; trimming it would
    // change the lookup.
    m_profile.emplace(getNodeByName<ImageView>("ImageView_icon"), getNodeByName<Text>("Label_playerNick"),
                      getNodeByName<Text>("Label_jifen "), getNodeByName<ImageView>("ImageView_xunZhang"));
    m_profile->setUserUserInfo();
    auto* list = getNodeByName<ListView>("ListView_mid");
    m_friends.emplace(list, getNodeByName<Text>("empty_tab1"),
                      [this](Ref* sender, TouchEventType type) { onListViewBtnEventCallBack(sender, type); });
    if (list) {
        list->setSelectionCallback(
            [this](Ref* sender, ListViewEventType type) { onListViewItemEvent(sender, type); });
        list->setScrollCallback(
            [this](Ref* sender, ScrollviewEventType type) { onListViewScrollEvent(sender, type); });
    }
}

void StartScene::addBackground() {
    const Size screen = Director::getInstance().getVisibleSize();
    auto* background = engine::create<Sprite>("hallBg.png");
    const Size picture = background->getContentSize();
    // An empty picture would divide by zero. Width and height are scaled apart, so the picture
    // fills the screen even where its proportions change.
    if (picture.width > 0 && picture.height > 0) {
        background->setScale(screen.width / picture.width, screen.height / picture.height);
    }
    background->setPosition(screen.centre());
    addChild(background, kBackgroundZOrder);
}

void StartScene::layoutAfterVisit(EventCustom*) {
    slideIn();
    delayUpdateTabHead();
    scheduleOnce(&StartScene::moveFinished, kSecondsToModes);
}

void StartScene::slideIn() {
    const Size screen = Director::getInstance().getVisibleSize();
    for (Widget* panel : {m_upButtons, m_bottom, m_friendPanel}) setShown(panel, true);
    loadActionImage(kActionArmature, kActionPages);

    for (const auto& [name, delay] : kModeEntrances) {
        Widget* button = getNodeByName(name);
        if (!button) continue;
        // Read before the button is pushed aside, since the slide has to end here. A button 300
        // wide starts 360 to the right of it.
        const Point home = button->getPosition();
        button->setPositionX(home.x + 1.2f * button->getContentSize().width);
        button->runAction(act::sequence(act::delay(delay), act::moveTo(kModeSlide, home, Ease::BackInOut)));
    }
    // These buttons are only placed, without a slide: a screen 1280 wide and a panel 300 wide give
    // x = 940.
    if (m_upButtons) {
        m_upButtons->setPosition(
            {screen.width - m_upButtons->getContentSize().width - 40, m_upButtons->getPosition().y - 10});
    }
    if (m_friendPanel) {
        const Point home = m_friendPanel->getPosition() +
                           Point{screen.width <= kNarrowWidth ? kFriendShiftNarrow : kFriendShiftWide, 0};
        // Starts wholly past the left edge: a panel 400 wide begins at -500, waits 0.3 s and takes
        // another 0.3 s to come to rest.
        m_friendPanel->setPositionX(-m_friendPanel->getContentSize().width - 100);
        m_friendPanel->runAction(act::sequence(act::delay(0.3f), act::moveTo(0.3f, home, Ease::BackInOut)));
    }
    if (m_bottom) {
        // Half of the width left over centres the strip: 1280 less 1000 gives x = 140. Only the
        // height comes from the layout.
        const Point home{(screen.width - m_bottom->getContentSize().width) * 0.5f, m_bottom->getPosition().y};
        m_bottom->setPosition({home.x, -m_bottom->getContentSize().height - 50});
        m_bottom->runAction(act::moveTo(kModeSlide, home, Ease::BackInOut));
    }
}

void StartScene::moveFinished(float) {
    // Only a forced update holds back the greeting; an optional one shows its prompt and the
    // greeting still follows. The first-login flag is read only past this check, so a forced
    // update leaves it set. The ranks are requested in either case.
    if (!updateGameCheck()) {
        LoginModel& login = *LoginModel::Get();
        if (std::exchange(login.isFirstLogin, false)) {
            offerTutorial();
        } else {
            tipsOn();
        }
    }
    requestRanksInfo(true);
}

bool StartScene::updateGameCheck() {
    CUpdateGameHelper& update = *CUpdateGameHelper::Get();
    if (!update.getisDecidingUpdate()) return false;
    // A forced update is a question that must be answered before anything else.
    addNotice(this, UpdateScene::create(update.getisForceUpdate()), kPromptZOrder);
    return update.getisForceUpdate();
}

// The offer and the tips greet the player after the entrance; what the player opened by then comes first.

void StartScene::offerTutorial() {
    greetWhenFree([this] {
        if (m_pBeginnerPopup) {
            // The old popup is cut loose from the scene before it is removed and the member takes
            // the new one.
            m_pBeginnerPopup->m_pOwnerScene = nullptr;
            m_pBeginnerPopup->removeFromParent();
        }
        BaseGame::zoneID = ZONE_TUTORIAL;
        m_pBeginnerPopup = XinshouTankuangScene::create(BEGINNER_POPUP_FIRST_LOGIN);
        if (!m_pBeginnerPopup) return;
        m_pBeginnerPopup->m_pOwnerScene = this;
        addChild(m_pBeginnerPopup, kPromptZOrder);
    });
}

void StartScene::tipsOn() {
    greetWhenFree([this] {
        // These checks run when the greeting does, not when tipsOn is called, so they see the
        // state of that moment. A login type without a key has no tips.
        const char* key = StartTipsScene::keyFor(IAccount::get().getLoginType());
        if (!key || LoginModel::Get()->areTipsShown || SettingsStore::getBool(key)) return;
        if (StartTipsScene* tips = StartTipsScene::create()) {
            tips->m_pOwnerScene = this;
            addChild(tips, kDialogZOrder);
        }
    });
}

void StartScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // Without a login neither the account nor the invitation is looked at.
    if (!LoginModel::Get()->isLoggedIn()) return checkNetworkError(0);

    // A link from the platform may have woken the app for an account other than the one that is playing.
    const std::string& wakeupOpenId = InviteModel::Get()->getWakeupOpenId();
    const std::string storedOpenId = IAccount::get().getStoredOpenId();
    // Accounts can be compared only when both IDs are known; with either one empty the invitation
    // is handled as usual.
    if (!wakeupOpenId.empty() && !storedOpenId.empty() && wakeupOpenId != storedOpenId) {
        // The dialog switches the account itself.
        if (auto* question = DialogNewScene::create(DLG_STYLE_CONFIRM, DLG_EVT_SWITCH_ACCOUNT, 0,
                                                    "此帐号与当前游戏登录帐号不一致，是否切换该帐号登录？")) {
            addNotice(this, question, kDialogZOrder);
        }
        // Leaves the invitation uncleared, so no table is joined while the account is in question.
        return;
    }
    const InviteModel& invite = *InviteModel::Get();
    if (invite.hasInviteInfo() && invite.hasInviteToGame()) joinInvitedTable();
}

void StartScene::joinInvitedTable() {
    // One cannot sit at two tables: the one that the player may still be at is left first.
    if (!GameInfoModel::Get()->getPlayerInfos().empty()) MsgSDK::Get()->requestLeaveTable();
    const Invitation& invitation = InviteModel::Get()->getInviteInfo();
    MsgSDK::Get()->requestSitTableWithID(invitation.zone, invitation.room, invitation.table,
                                         invitation.password, invitation.platform, invitation.uin);
    // Comes last, because the request above reads its fields through the reference. Once cleared,
    // the same invitation is not followed again by the next lobby.
    InviteModel::Get()->clearWakeupInviteInfo();
}

// The function is called before this returns and is not stored, so a caller may capture its locals
// by reference, as the reconnection handler does with its reason.
void StartScene::leaveFor(const std::function<void()>& openNextScene) {
    DownloadManger::sharedDownloadManger();
    DownloadManger::destroyDownloadManger();
    // Runs last, since opening the next scene may bring this one to its end; no member is used
    // after it.
    openNextScene();
}
