/*
 * Runs the tutorial table: it prepares the lesson's widgets, starts and ends boards, and turns
 * what happens at the table into steps of the script. startGame clears the last board before the
 * adapter begins a new one; from then on m_step moves with the hands, the closing call, the cards
 * and the taps on the mask, and advanceTo applies the row for each step. After the first trick
 * play stops until the player taps and a timer has run. Once the guided tricks are over,
 * endGuidance opens up the rest of the table.
 */
#include "scenes/table/XinShouSingleGame.h"

#include "bridge/bidding/XinShouDingYue.h"
#include "bridge/result/XinShouGameOver.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/lobby/XinshouTankuangScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

/// The lesson lies over the cards and the bidding box, and under the dialogs.
constexpr int kLessonZOrder = 15;
constexpr int kBeginnerPopupZOrder = 100;

/// The first trick is gathered, and a moment later the player leads to the second.
constexpr float kGatheringSeconds = 2.0f;
constexpr float kTutorialTrickSeconds = 1.8f;

}  // namespace

bool XinShouSingleGame::init() {
    if (!initTable("RoomUI/GameLayer_XSJC.ExportJson", "game_bg_xlch.png")) return false;
    findWidgets();

    Widget* begin = getNodeByName("Button_begin");
    offer(onTap(begin, [this] { startGame(); }), true);
    offer(getNodeByName("Button_chatBtn"), false);
    for (const ViewId view : kViews) {
        Widget* head = getNumberedNode("Button_User", view);
        onTap(head, [this, view] { showPlayerInfoPanel(view); });
        setShown(head, true);
        // Heads ignore taps during the lesson. endGuidance enables them, and resetTutorial does
        // not turn them off again.
        if (head) head->setTouchEnabled(false);
    }
    return true;
}

void XinShouSingleGame::findWidgets() {
    for (int index = 0; index < kHintCount; ++index) {
        m_hints[index] = getNumberedNode("Label_", index);
        setShown(m_hints[index], false);
    }
    // In the order of PlatePlace.
    constexpr const char* kPlaces[] = {"place_bids", "place_right", "place_open", "place_column",
                                       "place_left"};
    // Checks only the number of names; their order must be kept by hand, as showHint picks a place
    // by its index.
    static_assert(std::size(kPlaces) == std::tuple_size_v<decltype(m_platePlaces)>);
    for (std::size_t place = 0; place < std::size(kPlaces); ++place) {
        if (const Widget* room = getNodeByName(kPlaces[place])) {
            const Size size = room->getContentSize();
            m_platePlaces[place] = {room->getPosition().x, room->getPosition().y, size.width, size.height};
        }
    }
    m_plate = getNodeByName("ImageView_diBan");
    m_goOnCaption = getNodeByName("Label_goOn");
    if (m_plate) {
        // Read before the plate is moved, because Leaves parks it 1.2 widths to the right of home:
        // a plate 200 wide at x 300 goes to 540. Read afterwards, the parked spot would become
        // home.
        m_plateHome = m_plate->getPosition();
        movePlate(PlateMove::Leaves);
    }
    m_mask = onTap(getNodeByName("Panel_mengBan"), [this] { onMaskTapped(); });
    setMask(false);
    m_leadMarker = getNodeByName("shouGong");
    m_dummyMarker = getNodeByName("mingShou");
    m_ruleTip = getNodeByName("ruleTip");
    setMarkers(false);
    setShown(m_ruleTip, false);
    setShown(getNodeByName("ImageView_jukuang"), false);

    // The RefPtr keeps the panel alive between leaving its old parent and joining the scene. The
    // move comes last, after the lookups by name above.
    if (const RefPtr<Widget> lesson = getNodeByName("Panel_xsjc")) {
        lesson->removeFromParent();
        addChild(lesson.get(), kLessonZOrder);
    }
}

// From board to board

void XinShouSingleGame::startGame() {
    Widget* begin = getNodeByName("Button_begin");
    if (!begin || !begin->isVisible() || !begin->isBright()) return;
    offer(begin, false);
    // Must come before gameBegin: onHandsShown starts the script only from kNoStep, and a finished
    // board leaves m_step at its last value.
    resetTutorial();
    m_adapter->gameBegin();
}

void XinShouSingleGame::resetTutorial() {
    // m_turnDoneAt makes guideTurn apply a waiting row once. If it kept 7 from a board broken off
    // there, the next board would skip the row of step 7.
    m_step = m_turnDoneAt = kNoStep;
    m_mayPlay = true;
    // A pause still running from the old board would otherwise end in the middle of the new one.
    unschedule(&XinShouSingleGame::dianJiShouDun);
    for (Widget* hint : m_hints) setShown(hint, false);
    movePlate(PlateMove::Leaves);
    setMask(false);
    setMarkers(false);
    setShown(m_ruleTip, false);
}

void XinShouSingleGame::onCallPocker(const CallMsg& call) {
    TableScene::onCallPocker(call);
    // Only the closing call moves the script on. Until step 1, onCardShown does not count cards.
    if (call.closingSeat == call.seat && m_step == 0) advanceTo(1);
}

void XinShouSingleGame::onGameEnd(const TCMD_NOTIFY_MONEY_SCORE& result) {
    if (m_plate) {
        setShown(m_hints[kHintCount - 1], false);
        movePlate(PlateMove::Leaves);
    }
    setMask(false);
    setShown(m_ruleTip, false);
    TableScene::onGameEnd(result);
    offer(getNodeByName("Button_begin"), true);
}

/// Nothing of the tutorial's board is kept.
void XinShouSingleGame::showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) {
    openResult(XinShouGameOver::create(true), result);
}

float XinShouSingleGame::trickSeconds() const {
    return kTutorialTrickSeconds;
}

gameDingyue* XinShouSingleGame::createBiddingBox() {
    return XinShouDingYue::create(true);
}

// The player's taps

void XinShouSingleGame::onMaskTapped() {
    if (!m_mask || !m_mask->isVisible()) return;
    // Hidden before advancing, so that a row which wants the mask can show it again.
    setMask(false);
    // The opening lead makes step 2 and this tap 3; the other three cards of the trick bring 4, 5
    // and 6, where the second tap is awaited.
    if (m_step == 2) return advanceTo(3);
    if (m_step != 6) return;

    // The first trick goes to the player, and the plate explains why once it has been gathered.
    advanceTo(7);
    m_mayPlay = false;
    cards().hand(VIEW_BOTTOM).setTouchEnabled(false);
    // All four cards go towards the bottom hand, which won the trick.
    for (const ViewId view : kViews) cards().spot(view).getOutPokerAndRemove(VIEW_BOTTOM);
    scheduleOnce(&XinShouSingleGame::dianJiShouDun, kGatheringSeconds);
}

// Ends the pause that onMaskTapped began, giving the bottom hand its touches back.
void XinShouSingleGame::dianJiShouDun(float) {
    m_mayPlay = true;
    cards().hand(VIEW_BOTTOM).setTouchEnabled(true);
    showbtn(0);
}

void XinShouSingleGame::notifyEvent(BaseScene* from, int event, int result) {
    switch (event) {
        // The begin button stays as the board left it.
        case DLG_EVT_RESULT_CLOSED: return closeResult();
        default: return TableScene::notifyEvent(from, event, result);
    }
}

/// The computer players have nothing to offer, so the panel never shows its actions.
void XinShouSingleGame::showPlayerInfoPanel(ViewId view) {
    if (const TarenCommProto::TPlayerInfo* player = m_seats.playerAt(view))
        Routes::get().openPlayerPanel(*this, *player, false);
}

// Reached from the script at step 15, on the turn after the third trick: 1 for the auction, 12
// cards and 2 taps.
void XinShouSingleGame::endGuidance() {
    openBeginnerPopup();
    for (const ViewId view : kViews) {
        if (Widget* head = getNumberedNode("Button_User", view)) head->setTouchEnabled(true);
    }
    offer(getNodeByName("Button_callRecord"), true);
}

void XinShouSingleGame::openBeginnerPopup() {
    // The popup is offered once in the life of this scene, however many boards are played. The
    // flag is set before the popup is created, so a failed creation is not tried again.
    if (std::exchange(m_hasOfferedOnlineGame, true)) return;
    XinshouTankuangScene* popup = XinshouTankuangScene::create(BEGINNER_POPUP_AFTER_TUTORIAL);
    if (!popup) return;
    popup->m_pOwnerScene = this;
    addChild(popup, kBeginnerPopupZOrder);
}

// After a new login

/// The tutorial needs no server: unless the player was online, a new login leaves it as it is.
bool XinShouSingleGame::checkGameReplay() {
    LoginModel& login = *LoginModel::Get();
    if (!login.hasGameReplay()) {
        m_dialog.close();
        // With no game to return to, the board simply goes on, except in the rating zone, where
        // the table is left with a message.
        if (zoneID == ZONE_RATING) {
            MsgSDK::Get()->requestLeaveTable();
            sayFarewell(DLG_EVT_TABLE_DISSOLVED, "网络异常，匹配失败！");
        }
        return false;
    }
    // An online game that was still waiting is given up and the tutorial continues. A replay in
    // another state or zone goes to TableScene.
    if (login.getGameState() == GameState::GAME_STATE_WAITING &&
        login.getGameReplay().iZoneID == ZONE_ONLINE) {
        login.clearGameReplay();
        m_dialog.close();
        return false;
    }
    return TableScene::checkGameReplay();
}
