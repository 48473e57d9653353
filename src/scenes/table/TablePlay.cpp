// From the contract to the last card.

#include "net/models/GameInfoModel.h"
#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"
#include "util/sound/SoundManager.h"

namespace {

/// How long a finished trick lies before the next turn is shown.
constexpr float kTrickSeconds = 1.6f;

/// The buttons beside each hand that the user can play from.
constexpr struct {
    // setHandsTouchable, hookPlayButtons and showOption all walk these rows, so a row added here
    // gets touch handling, tap handlers and offers together.
    ViewId hand;
    const char* hint;
    const char* play;
} kPlayButtons[] = {
    {VIEW_BOTTOM, "Button_tip", "Button_out"},
    {VIEW_TOP, "Button_tip2", "Button_out2"},
};

}  // namespace

// The contract and the open hands

void TableScene::onNotifyRoundinfo(const RoundInfoMsg& contract) {
    onSendPokerEnd();
    showContract(contract.round);
    // The opening lead falls to the hand after the declarer's. The turn is set before startTurn,
    // which does nothing while there is none.
    m_board.turn = nextView(viewOf(contract.round.declarer));
    startTurn();
}

// onSetGameHistory uses this too, so it leaves the turn alone: on a resumed board that arrives
// with the cards, in another message.
void TableScene::showContract(const tagROUNDINFO& round) {
    const ViewId declarer = viewOf(round.declarer);
    m_board.round = round;
    m_board.dummy = viewOf(getPairPlayer(round.declarer));
    m_summary.showContract(round, GetLocationBySeatid(declarer));
    m_seats.setZhuangJia(declarer);
    putTrumpsFirst(VIEW_BOTTOM);
}

void TableScene::putTrumpsFirst(ViewId view) {
    // While the board has no contract, getChNode() stands in for it. If that is no bid either, the
    // hand keeps its order.
    const CallByte bid = isBid(m_board.round.contract) ? m_board.round.contract : m_board.getChNode();
    if (isBid(bid)) m_cards->hand(view).setJiangPosition(strainOf(bid));
}

void TableScene::onDummyPocker(const DummyCardsMsg& dummy) {
    onSendPokerEnd();
    const ViewId view = viewOf(dummy.seat);
    m_board.dummy = view;
    if (view == VIEW_BOTTOM) {
        // A watcher of the dummy sees its cards as everyone at the table does; the dummy holds them already.
        if (isWatching()) showHand(view, dummy.cards);
        return setHandsTouchable(false);
    }

    showOpenHand(view, dummy.cards);
    if (view == VIEW_TOP) putTrumpsFirst(view);
    // The hand just shown may be the one on turn, so the limit is applied again to its new tiles.
    limitToLeadSuit();
}

void TableScene::onSendcards(const ShowHandMsg& shown) {
    onSendPokerEnd();
    const ViewId view = viewOf(shown.seat);
    view == VIEW_BOTTOM ? showHand(view, shown.cards) : showOpenHand(view, shown.cards);
    putTrumpsFirst(view);
}

// The list may hold cards without a face: onNotifyWatcher passes kNoCard for those that a watcher
// may not see.
void TableScene::showHand(ViewId view, const CardList& cards) {
    m_cards->hand(view).setTilesValue(sortCard(cards));
    m_cards->hand(view).setVisible(true);
}

void TableScene::showOpenHand(ViewId view, const CardList& cards) {
    m_cards->hand(view).setOpenTile(sortCard(cards));
    m_cards->hand(view).setVisible(true);
}

// Cards

void TableScene::outBack(ViewId from) {
    if (!m_board.isRunning) return;
    // If an opponent is on turn, neither text fits, and the dummy falls through to the general
    // check of the turn below.
    if (!isSingleGame() && m_board.isUserDummy()) {
        if (m_board.turn == VIEW_BOTTOM) return toast("你的牌由庄家操作");
        if (m_board.turn == VIEW_TOP) return toast("庄家的牌你不能操作");
    }
    if (!takesCards()) return;
    // handOnTurn() is optional, and an empty one differs from every view, so a tap with no hand on
    // turn also ends here.
    if (m_board.handOnTurn() != from) {
        SoundManager::getInstance()->playAlarm();
        return toast("还没轮到你出牌！");
    }
    const CardByte card = m_cards->hand(from).getSelectTile();
    // Nothing on the table changes yet; onOutPocker shows the card once the server reports it.
    if (card != kNoCard) m_adapter->sendCSMsg_ReqOutPocker(card);
}

void TableScene::onOutPocker(const OutCardMsg& played) {
    if (!m_board.isRunning) return;
    onSendPokerEnd();
    const ViewId view = viewOf(played.seat);
    m_board.addCard(played.seat, played.cards[0]);
    m_cards->onOutPoker(view, played.cards[0], view == m_board.dummy);
    onCardShown(played);

    // A valid winner marks the card that completes a trick; on other cards the field holds no
    // seat.
    const bool endsTrick = isSeat(played.winner);
    if (endsTrick) {
        const ViewId winner = viewOf(played.winner);
        m_board.addDun(played.winner, GetLocationBySeatid(winner));
        GameInfoModel::Get()->addRoundNumber();
        if (!holdsTrick()) m_cards->collectTrick(winner);
        showTricks();
    }

    // This also cancels a showbtn still waiting from the previous card, so an old turn cannot
    // start on top of the new one.
    endTurn();
    if (played.nextSeat == OutCardMsg::kBoardOver) return m_board.turn.reset();
    m_board.turn = viewOf(played.nextSeat);
    // The turn has already moved on in m_board; just its display waits. With the default
    // trickSeconds(), the card that ends a trick delays it by 1.6 seconds, and other cards by 0.
    if (!holdsTrick()) scheduleOnce(&TableScene::showbtn, endsTrick ? trickSeconds() : 0);
}

// Turns

float TableScene::trickSeconds() const {
    return kTrickSeconds;
}

void TableScene::showbtn(float) {
    // The round number counts finished tricks, so once the last one is in, no further turn starts.
    if (GameInfoModel::Get()->getRoundNumber() >= kTricksPerBoard) return;
    startTurn();
    if (m_board.handOnTurn() && soundsTurn()) SoundManager::getInstance()->playOnturn();
}

void TableScene::startTurn(int seconds) {
    // The turn is dereferenced below, and it is empty after a kBoardOver card.
    if (!m_board.turn) return;
    guideTurn();
    if (m_clock && timesTurns()) m_clock->setTimeClock(*m_board.turn, seconds);
    showOption(m_board.handOnTurn());
}

void TableScene::endTurn() {
    unschedule(&TableScene::showbtn);
    if (m_clock) m_clock->clearTimeClock();
    showOption(std::nullopt);
}

/// When any card may be led, one that the user has already picked out stays picked.
void TableScene::limitToLeadSuit() {
    const CardByte lead = m_board.leadCard();
    if (m_board.turn && lead != kNoCard) m_cards->hand(*m_board.turn).setCanOutColor(lead);
}

void TableScene::setHandsTouchable(bool touchable) {
    for (const auto& buttons : kPlayButtons) m_cards->hand(buttons.hand).setTouchEnabled(touchable);
}

// The play buttons

void TableScene::hookPlayButtons() {
    for (const auto& buttons : kPlayButtons) {
        const ViewId view = buttons.hand;
        onTap(getNodeByName(buttons.hint), [this, view] {
            SoundManager::getInstance()->playTips();
            m_cards->hand(view).showTips();
        });
        onTap(getNodeByName(buttons.play), [this, view] {
            // outBack reads the hand's selected tile, so the selection has to come first.
            m_cards->hand(view).selectTips();
            outBack(view);
        });
    }
}

/// Offers the buttons of that hand, if the user may play at all, and withdraws the others.
void TableScene::showOption(std::optional<ViewId> hand) {
    // In a single game the user plays by hand even as dummy or during auto-play. For example, a
    // call with VIEW_TOP offers the top pair and withdraws the bottom pair, while std::nullopt
    // withdraws both.
    const bool playsByHand = isSingleGame() || !(m_board.isUserDummy() || m_board.isAutoPlaying);
    const bool mayPlay = isBeginGame && !isWatching() && playsByHand;
    for (const auto& buttons : kPlayButtons) {
        offer(getNodeByName(buttons.hint), mayPlay && hand == buttons.hand);
        offer(getNodeByName(buttons.play), mayPlay && hand == buttons.hand);
    }
}

// Auto-play

void TableScene::onTrustee(const TrusteeMsg& change) {
    const ViewId view = viewOf(change.seat);
    const bool isOn = change.state == TrusteeMsg::kOn;
    // A seat whose player has escaped keeps its Escaped mark and does not get this one as well.
    m_seats.setMark(TableSeats::Mark::AutoPlay, view, isOn && view != m_board.escaped);
    if (view != VIEW_BOTTOM) return;

    // showOption reads this flag further down, so it has to be set before that call.
    m_board.isAutoPlaying = isOn;
    m_cards->hand(VIEW_BOTTOM).setTrustee(isOn);
    if (m_biddingBox) m_biddingBox->setTrustee(isOn);
    m_cards->hand(VIEW_TOP).setTouchEnabled(!isOn);
    // kNoCard lifts the limit from the top hand while auto-play runs; afterwards the limit is
    // worked out again from the current trick.
    isOn ? m_cards->hand(VIEW_TOP).setCanOutColor(kNoCard) : limitToLeadSuit();
    // During the auction there is no contract yet, so the play buttons stay withdrawn whatever the
    // auto-play state.
    showOption(isBid(m_board.round.contract) ? m_board.handOnTurn() : std::nullopt);

    engine::Widget* cancel = getNodeByName("Button_cancelTrustee");
    offer(cancel, isOn);
    // The dummy and a watcher see that auto-play is on but cannot end it.
    if (isOn && (m_board.isUserDummy() || isWatching())) showDisabled(cancel);
}
