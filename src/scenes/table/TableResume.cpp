// Catching up with a board that is under way. The server tells the cards in one message, and the calls and
// tricks in another. Each replaces what the table knew; a player's two may come in either order.

#include <algorithm>

#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"

void TableScene::onNotifyReplay(const ReplayMsg& table) {
    if (table.state == TableState::Idle) {
        resetGame();
        return offerBegin(false);
    }
    onSendPokerEnd();
    beginBoard();
    for (const SeatId seat : kSeats) {
        const ViewId view = viewOf(seat);
        showHand(view, view == VIEW_BOTTOM ? table.cards : CardList(table.handSizes[seat]));
    }
    if (table.state == TableState::Play) putTrumpsFirst(VIEW_BOTTOM);
    resumeTurn(table.state, table.seatOnTurn, table.trick, TurnClock::kTurnSeconds);
}

void TableScene::onNotifyWatcher(const WatcherMsg& table) {
    resetGame();
    closeNotice();
    startWatching();
    offerBegin(false);
    offer(getNodeByName("Button_chatBtn"), false);
    showDisabled(getNodeByName("Button_cancelTrustee"));
    toast("已进入旁观模式");
    if (table.state == TableState::Idle) return;

    beginBoard();
    for (const SeatId seat : kSeats) {
        const ViewId view = viewOf(seat);
        CardList cards = table.hands[seat];
        const bool isOpen = view == VIEW_BOTTOM || seat == table.dummy;
        std::ranges::replace_if(
            cards, [&](CardByte card) { return !isOpen || !isCard(card); }, kNoCard);
        showHand(view, cards);
        if (isOpen && view != VIEW_BOTTOM) showOpenHand(view, cards);
    }
    resumeTurn(table.state, table.seatOnTurn, table.trick, table.secondsLeft);
    if (table.state == TableState::Auction) openAuction();
}

void TableScene::resumeTurn(TableState state, SeatId seat, const OpenTrick& trick, int seconds) {
    m_board.turn = viewOf(seat);
    if (state != TableState::Play) return;

    m_board.resumeTrick(trick.cards, seat);
    for (const SeatId player : kSeats) {
        KfzOutTileBase& spot = m_cards->spot(viewOf(player));
        spot.resetOutTile();
        if (trick.cards[player] != kNoCard) spot.pushTile(trick.cards[player], false);
    }
    startTurn(seconds);
}

void TableScene::onSetGameHistory(const HistoryMsg& history) {
    onSendPokerEnd();
    // The header's figures already include the finished tricks.
    onSendRoundIMP({.boardFigure = history.boardFigure,
                    .north = history.north,
                    .northSouthTricks = history.northSouthTricks,
                    .eastWestTricks = history.eastWestTricks});
    if (history.state == TableState::Idle) return stopBoard();

    beginBoard();
    m_board.tricks = history.tricks;
    m_board.auction.clear();
    ViewId caller = viewOf(history.round.dealer);
    for (const CallByte call : history.calls) {
        m_board.auction.push_back({std::exchange(caller, nextView(caller)), call});
    }
    if (history.state == TableState::Auction) {
        m_board.turn = caller;
        return openAuction();
    }

    fillBiddingBox();
    hideDingque();
    showContract(history.round);
    if (m_board.isUserDummy()) setHandsTouchable(false);
    // Whose turn it is comes with the cards. Now that the dummy is known, it may be the user's after all.
    limitToLeadSuit();
    showOption(m_board.handOnTurn());
}
