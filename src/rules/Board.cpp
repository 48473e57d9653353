#include "rules/Board.h"

Board::Board(Compass compassOfFirstSeat, int boardNumber) {
    for (const SeatId seat : kSeats) {
        m_data.setLocation(seat, GsGameData::getLocationByLocation(compassOfFirstSeat, seat));
    }
    m_data.setBoardNumber(boardNumber);
}

void Board::reset() {
    for (GsHandCard& hand : m_hands) hand.resetData();
    m_data.resetData();
    m_state = TableState::Idle;
}

void Board::deal(const Deal& hands) {
    reset();
    for (const SeatId seat : kSeats) m_hands[seat].setHandPoker(hands[seat]);
    m_data.setJuKuan();
    m_data.setCurSpeakerUserID(m_data.getFirstSendPocker());
    m_state = TableState::Auction;
}

void Board::finish() {
    m_data.setGameOver(true);
    m_state = TableState::Idle;
}

bool Board::allowsCall(CallByte call) const {
    if (m_state != TableState::Auction) return false;
    const auto [bid, doubled] = m_data.getContract();
    const bool ourBid = onSameSide(seatOnTurn(), declarer());
    switch (call) {
        case CALL_PASS: return true;
        case CALL_DOUBLE: return bid != kNoCall && !ourBid && doubled == DOUBLE_NONE;
        case CALL_REDOUBLE: return ourBid && doubled == DOUBLE_X;
        default: return isBid(call) && call > bid;
    }
}

bool Board::call(SeatId sender, CallByte call, uint8_t extra) {
    if (sender != seatOnTurn() || !allowsCall(call)) return false;
    m_data.setCallInfo(sender, extra, call);
    if (m_data.getCanEndJiaoPai()) {
        passOut();
    } else if (m_data.canEndCallPocker()) {
        m_data.setCurSpeakerUserID(openingLeader());
        m_state = TableState::Play;
    } else {
        m_data.setCurSpeakerUserID(getNextSpeakSeatid(sender));
    }
    return true;
}

void Board::passOut() {
    for (GsHandCard& hand : m_hands) hand.resetData();
    m_data.resetCall();
    finish();
}

bool Board::allowsCard(CardByte card) const {
    if (m_state != TableState::Play || isPlayedOut()) return false;
    const GsHandCard& held = hand(seatOnTurn());
    if (held.getCardCount(card) == 0) return false;

    const Trick trick = m_data.getCurrentTrick();
    if (trick.empty()) return true;
    const CardSuit suitLed = getCardColor(trick.front().card);
    return getCardColor(card) == suitLed || held.getCardCountbyColor(suitLed) == 0;
}

bool Board::play(SeatId sender, CardByte card) {
    if (sender != seatToAct() || !allowsCard(card)) return false;
    const SeatId seat = seatOnTurn();
    m_hands[seat].delCard(card);
    m_hands[seat].addOutCard(card);
    m_data.setCallPocker(seat, card);
    if (m_data.getCurrentTrick().size() == kSeatCount) {
        closeTrick();
    } else {
        m_data.setCurSpeakerUserID(getNextSpeakSeatid(seat));
    }
    return true;
}

void Board::closeTrick() {
    const SeatId winner = winnerOf(m_data.getCurrentTrick(), m_data.getTrumps()).seat;
    m_data.setGameDun(m_data.getLocationByUserid(winner));
    m_data.setRound(m_data.getRound() + 1);
    m_data.setCurSpeakerUserID(winner);
}

SeatId Board::seatToAct() const {
    const bool partnerPlays = m_state == TableState::Play && seatOnTurn() == m_data.getCantSpeakUserid();
    return partnerPlays ? m_data.getCanSpeakUserid() : seatOnTurn();
}

bool Board::isDeclarerVulnerable() const {
    return isVulnerable(m_data.getLocationByUserid(declarer()), m_data.getVulnerability());
}
