#include "scenes/table/TableScene.h"

#include "bridge/adapters/GameMsg.h"
#include "bridge/adapters/SingleGameMsg.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/DownloadManger.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kResumeNoticeTag = 4096;
constexpr float kSecondsToResume = 10;

/// What the player must reach while the bidding box lies over the table: a way to the menu (to leave, hand
/// over or set the sound), the chat, the end of the auto-play that a time-out began, and a contest's result
/// that has come. The mask blocks the rest of the table.
constexpr const char* kInReachOverBox[] = {"Button_menu", "Button_chatBtn", "Button_cancelTrustee",
                                           "Button_email"};

}  // namespace

// Setting up

TableScene::TableScene(int dialogLayer)
    : m_dialog(*this, dialogLayer),
      m_reconnection(
          m_dialog, "您已断线,请检查网络设置！", DLG_EVT_CONNECTING,
          [this](const std::string& reason) { leaveFor([&] { Routes::get().openLogin(reason); }); }) {}

bool TableScene::initTable(const char* layout, const char* cloth) {
    if (!BaseGame::init(layout)) return false;
    m_nSceneKind = SCENE_KIND_LOBBY;
    createAdapter();
    GameInfoModel::Get()->isWatching = false;
    GameInfoModel::Get()->resetRecordHistory();

    addBackground("game_bg.png", LAYER_BACKGROUND);
    addBackground(cloth, LAYER_CLOTH);
    initUI();
    LoadClock();
    hookButtons();
    drawCurrentTime();
    if (zoneID == ZONE_ONLINE) {
        m_dialog.open(DLG_STYLE_COUNTDOWN_TEXT, DLG_EVT_ENTERING_TABLE, "正在进桌，请稍后...");
    }
    scaleToFitScene(false);
    liftOverBiddingBox();
    resetGame();
    return true;
}

void TableScene::setCurGameState(ZoneId zone) {
    m_isResumed = true;
    zoneID = zone;
    createAdapter();
}

void TableScene::createAdapter() {
    m_adapter.reset();
    if (isSingleGame() || zoneID == ZONE_TUTORIAL) {
        m_adapter = std::make_unique<SingleGameMsg>(this);
    } else {
        m_adapter = std::make_unique<GameMsg>(this);
    }
}

void TableScene::addBackground(const char* picture, TableLayer layer) {
    const Size screen = Director::getInstance().getVisibleSize();
    auto* background = engine::create<ImageView>(picture);
    background->setSize(screen);
    background->setPosition(screen.centre());
    addChild(background, layer);
}

/// The box lies over the whole layout, so these leave it for a layer of their own above the box, where they
/// keep their places on the screen.
void TableScene::liftOverBiddingBox() {
    m_overBox = engine::create<Node>();
    addChild(m_overBox, LAYER_OVER_BIDDING);
    for (const char* name : kInReachOverBox) {
        const RefPtr<Widget> control = BaseScene::getNodeByName(name);
        if (!control) continue;
        const Point place = control->getParent()->convertToWorldSpace(control->getPosition());
        control->detachFromParent();
        control->setPosition(place);
        m_overBox->addChild(control.get(), control->getZOrder());
    }
    if (Widget* cancel = getNodeByName("Button_cancelTrustee")) m_cancelTrusteeHome = cancel->getPosition();
}

void TableScene::initUI() {
    Widget* panel = getNodeByName("Panel_Game");
    // The layout has loaded, so there is a root.
    // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
    m_cards.emplace(*this, panel ? *panel : *m_pRootWidget);
    for (const ViewId view : {VIEW_BOTTOM, VIEW_TOP}) {
        m_cards->hand(view).setOutCallBack([this, view](KfzHandTileBase&) { outBack(view); });
    }
}

void TableScene::LoadClock() {
    const Size window = Director::getInstance().getWinSize();
    m_clock = engine::create<TurnClock>();
    if (m_clock) m_clock->setPosition({window.width * 0.5f, window.height * 0.52f - 5});
    addChild(m_clock, LAYER_CLOCK);
}

void TableScene::onEnterTransitionDidFinish() {
    BaseGame::onEnterTransitionDidFinish();
    // Not sooner: the table that this one replaces starts the lobby's music as it goes.
    SoundManager::getInstance()->playRoomBackgroundMusic();
    if (!LoginModel::Get()->isLoggedIn()) onNetworkLost();
}

void TableScene::layoutAfterVisit(EventCustom*) {
    if (!isFriendZone(zoneID)) m_seats.initPlayersInfo();
    updatePlayers();
    if (!m_isResumed) return;

    MsgSDK::Get()->requestReplay(zoneID);
    m_dialog.close();
    if (auto* notice =
            DialogNewScene::create(DLG_STYLE_TOAST, DLG_EVT_TABLE_WAIT, 0, "正在重新连接游戏，请稍候！")) {
        notice->setTag(kResumeNoticeTag);
        addChild(notice, resumeNoticeLayer());
    }
    scheduleOnce(&TableScene::replayTimeout, kSecondsToResume);
}

void TableScene::replayTimeout(float) {
    if (closeResumeNotice()) sayFarewell(DLG_EVT_TABLE_DISSOLVED, "牌局已解散！");
}

bool TableScene::closeResumeNotice() {
    Node* notice = getChildByTag(kResumeNoticeTag);
    if (notice) notice->removeFromParent();
    return notice != nullptr;
}

// Seats

bool TableScene::isWatching() {
    return GameInfoModel::Get()->isWatching;
}

ViewId TableScene::viewOf(SeatId seat) {
    return GameInfoModel::Get()->switchSeatidtoViewid(seat);
}

Compass TableScene::GetLocationBySeatid(ViewId view) const {
    return compassOf(view, viewOf(m_header.north));
}

// From board to board

/// Clears the table of all that belongs to a board, and of all that the board had still to show.
void TableScene::resetGame() {
    isBeginGame = false;
    m_board = {};
    GameInfoModel::Get()->resetRoundNumber();

    endTurn();
    hideDingque();
    m_cards->clearPoker();
    for (const ViewId view : kViews) {
        m_cards->spot(view).resetOutTile();
        KfzHandTileBase& hand = m_cards->hand(view);
        hand.setTrustee(false);
        hand.resetHandTile();
        hand.setVisible(false);
    }
    setHandsTouchable(true);
    m_seats.hideMarks();
    m_summary.resetGaikuang();
    m_summary.setVisible(false);
    offer(getNodeByName("Button_callRecord"), false);
    offer(getNodeByName("Button_cancelTrustee"), false);
}

void TableScene::beginBoard() {
    isBeginGame = m_board.isRunning = true;
    GameInfoModel::Get()->setCurrentStatus(TarenCommProto::PLAYER_STATUS_PLAYING);
    closeResult();
    m_summary.setVisible(true);
    offerBegin(false);
    showSitDownBtn();
}

void TableScene::stopBoard() {
    resetGame();
    GameInfoModel::Get()->setCurrentStatus(TarenCommProto::PLAYER_STATUS_SEATED);
    GameInfoModel::Get()->clearPlayingPlayer();
    showSitDownBtn();
}

// Leaving

void TableScene::gotoHall(bool leave) {
    if (leave) MsgSDK::Get()->requestLeaveTable();
    if (isSingleGame()) {
        zoneID = ZONE_NONE;
        MsgSDK::Get()->requestLeavePVE();
    }
    GameInfoModel::Get()->followedUin = 0;
    leaveFor(Routes::get().openLobby);
}

/// The scene lives to the end of the frame, but hears no more of its table.
void TableScene::leaveFor(const std::function<void()>& openNextScene) {
    m_isOver = true;
    isBeginGame = false;
    m_adapter = std::make_unique<GameMsg>(nullptr);
    GameInfoModel::Get()->clearAllInfo();
    DownloadManger::destroyDownloadManger();
    openNextScene();
}

void TableScene::onExit() {
    SoundManager::getInstance()->playBackgroundMusic();
    GameInfoModel::Get()->setChatContent("");
    BaseGame::onExit();
}
