// From the deal to the last call.

#include "net/models/GameInfoModel.h"
#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"
#include "util/sound/SoundManager.h"

namespace {

/// How long the finished auction stays up.
constexpr float kLastCallSeconds = 0.8f;

}  // namespace

// The deal

void TableScene::onSendRoundIMP(const RoundImpMsg& header) {
    // The header sets the trick counts as the server gives them, so a table joined in mid-board
    // starts from its real score.
    m_header = header;
    m_board.northSouthTricks = header.northSouthTricks;
    m_board.eastWestTricks = header.eastWestTricks;
    showTricks();
    m_seats.showCompass(viewOf(header.north));

    GameInfoModel& table = *GameInfoModel::Get();
    for (const auto& player : table.getPlayerInfos()) table.AddPlayingPlayer(player);
}

void TableScene::onSendPocker(const SendCardsMsg& deal) {
    // The last board is cleared before anything of the new one is stored; a later reset would wipe
    // the new turn and cards.
    resetGame();
    beginBoard();
    m_board.turn = viewOf(deal.dealer);
    // The cards are kept before the showing starts, because its end callback takes them from here.
    // While they are set, the deal counts as still being shown.
    m_board.cardsBeingDealt = sortCard({deal.cards.begin(), deal.cards.end()});
    m_cards->deal(*m_board.cardsBeingDealt, *m_board.turn, [this] { onSendPokerEnd(); });
}

/// Whatever needs the hands calls this too, and so cuts short a deal that is still being shown.
void TableScene::onSendPokerEnd() {
    // Taking the cards out makes this run once per deal: if the closing call has already cut the
    // deal short, the callback finds nothing and returns.
    const std::optional<CardList> ownCards = std::exchange(m_board.cardsBeingDealt, std::nullopt);
    if (!ownCards) return;
    m_cards->clearPoker();
    for (const ViewId view : kViews) showHand(view, view == VIEW_BOTTOM ? *ownCards : CardList(kHandSize));
    openAuction();
    onHandsShown();
}

// The calls

void TableScene::onCallPocker(const CallMsg& call) {
    if (!m_board.isRunning) return;
    const bool isLast = call.closingSeat == call.seat;
    // The closing call needs the box on screen. Opening it before the call is stored fills it with
    // the earlier calls alone, so with three calls made during the deal the box replays three and
    // the fourth is added below, once.
    if (isLast) onSendPokerEnd();

    const ViewId view = viewOf(call.seat);
    m_board.auction.push_back({view, call.call});
    m_board.turn = nextView(view);
    // The box catches up when it opens.
    if (m_board.cardsBeingDealt || !m_biddingBox) return;

    m_biddingBox->addJiaoPai(call.call, view, call.seat);
    if (isLast) {
        m_biddingBox->CallRecord();
        scheduleOnce(&TableScene::hideDingque, kLastCallSeconds);
    } else {
        m_biddingBox->whoSpeak(*m_board.turn);
    }
}

void TableScene::onConfirmQueTouchBack(gameDingyue& box) {
    const CallByte call = box.getChosenCall();
    // A refusal keeps the call from being sent. An accepted one is not entered here either; it
    // joins the auction when it arrives in onCallPocker.
    if (const char* refusal = m_board.refusalOf(call)) return toast(refusal);
    m_adapter->sendCSMsg_ReqCall(call);
}

void TableScene::onSetGameEnd() {
    stopBoard();
    toast("无人叫牌,重新开始!");
    offerBegin(!isWatching());
}

// The bidding box

/// Gives the box the calls so far, without their voices.
void TableScene::fillBiddingBox() {
    if (!m_biddingBox) {
        m_biddingBox = createBiddingBox();
        if (!m_biddingBox) return;
        m_biddingBox->m_pOwnerScene = this;
        m_biddingBox->setTouchBack(std::bind_front(&TableScene::onConfirmQueTouchBack, this));
        addChild(m_biddingBox, LAYER_BIDDING);
    }
    // The box is reused from board to board, so the old calls go before those of this auction are
    // replayed.
    m_biddingBox->clearInfo();
    m_biddingBox->isHide(false);
    m_biddingBox->setTrustee(m_board.isAutoPlaying);
    m_biddingBox->setLocation(GetLocationBySeatid(VIEW_BOTTOM));
    for (const DinyueInfo& made : m_board.auction) m_biddingBox->addJiaoPai(made.call, made.view);
}

void TableScene::openAuction() {
    fillBiddingBox();
    if (!m_biddingBox) return;
    showDingque();
    if (m_board.turn) m_biddingBox->whoSpeak(*m_board.turn);
}

void TableScene::reviewAuction() {
    // Shows the box with the calls it already holds; nothing is refilled.
    if (!m_biddingBox) return;
    m_biddingBox->isHide(true);
    showDingque();
}

void TableScene::showDingque() {
    // Callers make sure that the box exists, as openAuction and reviewAuction do.
    m_biddingBox->setVisible(true);
    m_biddingBox->setTouchEnable(true);
    m_cards->lowerBottomHand(true);
    placeCancelTrustee(true);
    hideGameMenuUI();
    if (soundsBiddingBox()) SoundManager::getInstance()->playShow();
}

void TableScene::hideDingque(float) {
    // The player may close the box before the timer of the last call runs out, and the pending
    // call would then hide it a second time.
    unschedule(&TableScene::hideDingque);
    if (!m_biddingBox) return;
    m_biddingBox->setVisible(false);
    m_biddingBox->setTouchEnable(false);
    m_biddingBox->CallRecord();
    m_cards->lowerBottomHand(false);
    placeCancelTrustee(false);
    reviewsAuction() ? offer(getNodeByName("Button_callRecord"), true)
                     : showDisabled(getNodeByName("Button_callRecord"));
}

// Its place in the play lies on the box's keys, which are covered while the table calls for the user.
void TableScene::placeCancelTrustee(bool overBox) {
    engine::Widget* cancel = getNodeByName("Button_cancelTrustee");
    if (!cancel) return;
    // Over the box the button sits at the centre of the call keys; without a box, or after it
    // closes, it goes back to its own place.
    cancel->setPosition(overBox && m_biddingBox ? m_biddingBox->callKeysBox().centre() : m_cancelTrusteeHome);
}
