/*
 * Wires the game together and starts its first scene. The constructor fills the Routes table,
 * through which other code opens scenes without including them, then starts the session, connects
 * the login driver and installs the global message handler. From then on the scheduler calls
 * scheduleSelectorUpdate every frame to dispatch app messages, and released Back keys go to the
 * running scene. begGame runs the first scene and falls back to the login scene when that one
 * cannot be built.
 */
#include "app/GameCtr.h"

#include "account/ManagePelm.h"
#include "app/MsgHandle.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "net/session/MsgSDK.h"
#include "platform/ZvPlatform.h"
#include "scenes/common/EmailPopScene.h"
#include "scenes/common/FriShareScene.h"
#include "scenes/common/ProfileRoutes.h"
#include "scenes/common/SettingScene.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/LogoScene.h"
#include "scenes/lobby/MatchCenterScene.h"
#include "scenes/lobby/PaijuRecordScene.h"
#include "scenes/lobby/RankListScene.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/table/ChatScene.h"
#include "scenes/table/MatchGameScene.h"
#include "scenes/table/SingleGameScene.h"
#include "scenes/table/XinShouSingleGame.h"
#include "ui/MsgDispatcher.h"
#include "ui/Routes.h"
#include "ui/popups/FeedBackScene.h"
#include "ui/popups/HelpNewScene.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kBeforeTheScenes = -1;
constexpr const char* kLogTag = "app";

Scene* createTable(ZoneId zone) {
    // Set before create(), so that the table already finds its zone while it is being built. The
    // other routes that open tables keep the same order.
    BaseGame::zoneID = zone;
    if (zone == ZONE_TUTORIAL) return XinShouSingleGame::create();
    return SingleGameScene::create();
}

// The values index kScreenZOrders, so the order here must match that array and a new kind needs an
// entry there.
enum SettingsPopUp { SETTINGS, HELP, FEEDBACK };

/// Where the settings and what they lead to lie: at a table over its bidding box, which may come after them;
/// elsewhere among the screen's other panels. Notices lie over them all the same.
constexpr int kTableZOrder = 20;
constexpr int kScreenZOrders[] = {10, 15, 10};

// Accepts the null of a failed create(), so the routes can pass its result straight on. Help, for
// example, gets order 15 over the lobby but 20 over a table, where the kind does not matter.
void addPopUp(BaseScene& owner, BaseScene* popUp, SettingsPopUp kind) {
    if (!popUp) return;
    popUp->m_pOwnerScene = &owner;
    const bool isTable = dynamic_cast<BaseGame*>(&owner) != nullptr;
    owner.addChild(popUp, isTable ? kTableZOrder : kScreenZOrders[kind]);
}

void fillRoutes() {
    Routes& routes = Routes::get();
    routes.openLobby = [] { Director::getInstance().replaceScene(StartScene::create()); };
    routes.openContestCentre = [](int contestId) {
        MatchCenterScene* centre = MatchCenterScene::create();
        if (centre) centre->setContestId(contestId);
        Director::getInstance().replaceScene(centre);
    };
    routes.openLogin = [](const std::string& errorText) { LoginScene::open(errorText); };
    routes.openTable = [](ZoneId zone) { Director::getInstance().replaceScene(createTable(zone)); };
    routes.openContestTable = [](int contestId) {
        BaseGame::zoneID = ZONE_CONTEST;
        MatchGameScene* table = MatchGameScene::create();
        if (table) table->setContestId(contestId);
        Director::getInstance().replaceScene(table);
    };
    // Unlike openContestTable, this hands the new table back to the caller. If the table cannot be
    // built, the present scene stays and the caller gets null; otherwise state and contest are set
    // before the scene is shown.
    routes.resumeContestTable = [](int contestId) -> Scene* {
        BaseGame::zoneID = ZONE_CONTEST;
        MatchGameScene* table = MatchGameScene::create();
        if (!table) return nullptr;
        table->setCurGameState(ZONE_CONTEST);
        table->learnContest(contestId);
        Director::getInstance().replaceScene(table);
        return table;
    };
    routes.openJoinedTable = [](ZoneId zone, bool isSeated) {
        BaseGame::zoneID = zone;
        if (zone == ZONE_CONTEST) {
            // A contest is only watched from the lobby.
            MatchGameScene* table = MatchGameScene::create();
            if (table) table->setJoinedViewer();
            return Director::getInstance().replaceScene(table);
        }
        SingleGameScene* table = SingleGameScene::create();
        // A player without a seat gets the table without this call; for a contest isSeated is not
        // looked at.
        if (table && isSeated) table->setJoinedFriend();
        Director::getInstance().replaceScene(table);
    };
    routes.openSettings = [](BaseScene& owner, bool isBoardRunning) {
        SettingScene* settings = SettingScene::create(true);
        addPopUp(owner, settings, SETTINGS);
        // Only the lobby offers the account switch; a table never does.
        if (settings && (isBoardRunning || dynamic_cast<BaseGame*>(&owner)))
            settings->getGameState(isBoardRunning);
    };
    routes.openHelp = [](BaseScene& owner) { addPopUp(owner, HelpNewScene::create(), HELP); };
    routes.openFeedback = [](BaseScene& owner) { addPopUp(owner, FeedBackScene::create(), FEEDBACK); };
    routes.openChat = [](BaseScene& owner) { ChatScene::showChatPanel(&owner, ""); };
    fillProfileRoutes(routes);
    routes.openBoardShare = &FriShareScene::openBoardShare;
    routes.openSavedDeals = &PaijuRecordScene::open;
    routes.openRankList = &RankListScene::open;
    routes.openContestMail = &EmailPopScene::open;
}

// After the session has started, since the SDK may hand the login driver a login that waited for it.
void connectAccount() {
    IAccount::set(&ManagePelm::Get());
    ZvPlatform::GetInstance()->ZvSetObserver(&ManagePelm::Get());
}

}  // namespace

// The order matters: the routes are filled before the session and the login driver start, because
// a login result or an invitation may soon want to open a scene through them.
GameCtr::GameCtr()
    : m_keyListener(Director::getInstance().getEventDispatcher().addKeyReleasedListener(
          kBeforeTheScenes, std::bind_front(&GameCtr::onKeyReleased, this))) {
    fillRoutes();
    MsgSDK::Get()->Initialize();
    connectAccount();
    MsgDispatcher::getInstance()->setGlobalHandler(std::bind_front(&MsgHandle::execute, MsgHandle::Get()));
    // Dispatching starts last, once the global handler is in place to receive the messages.
    Scheduler::getInstance().schedule(this, &GameCtr::scheduleSelectorUpdate, kEveryFrame);
}

Scene* GameCtr::makeLogoScene() {
    return LogoScene::create();
}

void GameCtr::begGame(SceneMaker makeFirstScene) {
    // The maker may return null, which leads to the login scene below instead of ending the
    // launch.
    Scene* first = makeFirstScene();
    if (!first) {
        writeLog(LogLevel::Error, kLogTag, "the logo scene cannot be built; the login scene takes its place");
        // What the logo would have done on its way to the login scene, the end of the splash included.
        Utils::disposeVideo();
        SettingScene::loadSettingData();
        SoundManager::getInstance()->playBackgroundMusic();
        first = LoginScene::create();
    }
    if (!first) writeLog(LogLevel::Error, kLogTag, "the login scene cannot be built either");
    Director::getInstance().runWithScene(first);
}

void GameCtr::scheduleSelectorUpdate(float dt) {
    MsgDispatcher::getInstance()->dispatchMsg(dt);
}

void GameCtr::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    // The cast gives null both when no scene runs and when the running one is not a BaseScene; the
    // key is then ignored.
    auto* scene = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene());
    if (keyCode != EventKeyboard::KeyCode::Back || !scene) return;

    scene->routeBackKey();
}
