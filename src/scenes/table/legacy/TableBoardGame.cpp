// What the table keeps of the chess table that it grew out of: the answers to a peace offer or a take-back,
// the squares seen from the user's side, and a few controls of that table. Bridge play reaches none of it.

#include "bridge/adapters/GameMsg.h"
#include "engine/scene/Sprite.h"
#include "net/models/GameInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/table/ChatScene.h"
#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"
#include "util/text/StringHelper.h"

using namespace engine;

namespace {

constexpr int kTakeBacks = 3;
constexpr int kNoticeZOrder = 10;
constexpr int kHeadZOrder = 5;
/// The board game's own dialog: the peer is asked, and the user waits.
constexpr int DLG_EVT_AWAITING_PEER = 203;
/// The pieces of the board game's effects, which a finished game takes away.
constexpr int kEffectTags[] = {10138, 10169, 10170, 10309};
constexpr int kMateEffectTag = 10310;

int mySeat() {
    return GameInfoModel::Get()->getReferenceSeat();
}

}  // namespace

// The squares: the server numbers them from the first mover's side.

void TableScene::changePoint(opoint* out, const opoint* in) {
    if (!out || !in) return;
    const bool isSameSide =
        (m_computerMovesFirst == 0 && mySeat() == 1) || (m_computerMovesFirst == 1 && mySeat() == 0);
    *out = isSameSide ? *in : opoint{10 - in->x, 11 - in->y};
}

// Take-backs and peace offers

void TableScene::playerRegretTimes(int ofSeat0, int ofSeat1) {
    m_regretTimes = kTakeBacks - (mySeat() != 0 ? ofSeat1 : ofSeat0);
}

void TableScene::animationEnded() {
    m_regretTimes = kTakeBacks;
    playGameAction(ACTION_OPENING);
}

void TableScene::denyPeace() {
    if (!isPlayerCountTime()) return;
    m_dialog.close();
    if (auto* notice = DialogNewScene::create(DLG_STYLE_MESSAGE, DLG_EVT_INFO, 0, "对方拒绝和棋"))
        addChild(notice, kNoticeZOrder);
}

void TableScene::otherPlyPeace() {
    m_dialog.open(DLG_STYLE_CONFIRM, DLG_EVT_PEER_DRAW_OFFER, "对方请求和棋", 10);
}

void TableScene::otherPlyRegret() {
    if (isPlayerCountTime()) m_dialog.open(DLG_STYLE_CONFIRM, DLG_EVT_PEER_UNDO_REQUEST, "对方请求悔棋", 10);
}

void TableScene::regretOneMove(int accepted, int /*seat*/) {
    m_dialog.close();
    const bool isMyTurn = isPlayerCountTime();
    if (accepted != 1) {
        // Only the user's own request, made on the opponent's time, is answered with a refusal.
        if (isMyTurn) return;
        if (auto* notice = DialogNewScene::create(DLG_STYLE_MESSAGE, DLG_EVT_INFO, 0, "对方拒绝悔棋"))
            addChild(notice, kNoticeZOrder);
        return;
    }
    regretRecordMove();
    isMyTurn ? startAICountTime() : startPlayerCountTime();
}

void TableScene::makeRecordMove(int piece, opoint from, opoint to) {
    addMoveCmdToQiPuVec(m_moveNumber, 1, from, to, piece);
}

bool TableScene::answerBoardGameDialog(int event, int result) {
    switch (event) {
        case DLG_EVT_CONFIRM_DRAW_OFFER:
        case DLG_EVT_CONFIRM_RESIGN:
            if (result == DLG_RESULT_DISMISS) m_dialog.close();
            if (result != DLG_RESULT_BUTTON2 || !m_adapter) return true;
            if (event == DLG_EVT_CONFIRM_RESIGN) {
                m_dialog.close();
            } else {
                m_dialog.open(DLG_STYLE_TOAST, DLG_EVT_AWAITING_PEER, "对方正考虑是否同意，请稍等...", 15);
            }
            return true;
        case DLG_EVT_AWAITING_PEER:
            // The slot's dialog is the only one at the table that waits for the peer.
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_DISMISS) m_dialog.close();
            return true;
        case DLG_EVT_PEER_DRAW_OFFER:
        case DLG_EVT_PEER_UNDO_REQUEST:
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_TIMEOUT ||
                (result == DLG_RESULT_BUTTON2 && m_adapter))
                m_dialog.close();
            return true;
        default: return false;
    }
}

// The controls of the chess table

void TableScene::readyTimeOut(float) {
    hideGameMenuUI();
    ChatScene::hideChatPanel(this);
    m_dialog.close();
}

void TableScene::ayncGameOver() {
    ChatScene::hideChatPanel(this);
    m_dialog.close();
    for (const int tag : kEffectTags) {
        if (Node* effect = getChildByTag(tag)) effect->removeFromParent();
    }
    setShown(getChildByTag(kMateEffectTag), false);
    // The chess table also captured its board here; a bridge table has none.
}

void TableScene::gotoChooseZoneScene(bool leave) {
    if (leave) MsgSDK::Get()->requestLeaveTable();
    hideGameMenuUI();
    // An adapter that hears nothing, so that a control pressed afterwards finds one.
    m_adapter = std::make_unique<GameMsg>(nullptr);
}

void TableScene::setButtonsTouchable(bool touchable) {
    for (const char* name : {"Button_menu", "Button_chatBtn"}) {
        if (Widget* button = getNodeByName(name)) button->setTouchEnabled(touchable);
    }
}

void TableScene::initTimeCountDown() {
    const auto attach = [this](const char* name, RefPtr<TimeNumCountDown>& dial) {
        Widget* place = getNodeByName(name);
        if (!place) return;
        dial = RefPtr<TimeNumCountDown>(TimeNumCountDown::create());
        dial->setPosition({0, 0});
        place->addChild(dial.get());
    };
    attach("step_other_countdown", m_otherDial);
    attach("step_me_countdown", m_myDial);
}

void TableScene::loadDefalutHead(const char* widget, Sprite*& head, bool game) {
    const Widget* place = widget ? getNodeByName(widget) : nullptr;
    if (!place) return;
    const Picture face = loadPicture(game ? "game_Default_head.png" : "defaultHead.png");
    if (!face) return;
    if (head) head->removeFromParent();
    head = create<Sprite>(face.masked(loadPicture("head_mask.png")));
    const Size size = place->getContentSize();
    const Point at = place->getWorldPosition();
    head->setPosition({at.x + 1, at.y + 1});
    // Whole-number quotients, as the chess table had them.
    if (size.width > 0 && size.height > 0) {
        const int across = 100 / static_cast<int>(size.width), down = 100 / static_cast<int>(size.height);
        head->setScale(static_cast<float>(across), static_cast<float>(down));
    }
    addChild(head, kHeadZOrder);
}

// Text

std::string TableScene::strCountFix(std::string_view text, int bytes, std::string_view suffix) {
    if (bytes < 0 || text.size() <= static_cast<std::size_t>(bytes)) return std::string(text);
    const auto room = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, bytes - std::ssize(suffix)));
    return std::string(StringHelper::clipBytes(text, room)).append(suffix);
}
