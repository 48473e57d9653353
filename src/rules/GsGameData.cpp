/*
 * Keeps the public record of a board as two growing lists, calls and plays, with running totals
 * beside them. A trick is not stored but cut from the plays by its number, so whoever records the
 * cards must also advance that number with setRound; setGameDun only counts the trick.
 */
#include "rules/GsGameData.h"

#include <algorithm>

PlayEntry winnerOf(Trick trick, CardSuit trumps) {
    PlayEntry best = trick.front();
    for (const PlayEntry& play : trick) {
        // A discard cannot win, since bijiao needs the same suit or a trump. On a led ten of
        // hearts with clubs as trumps, the ace of spades loses and the two of clubs wins.
        if (bijiao(play.card, best.card, trumps)) best = play;
    }
    return best;
}

Compass GsGameData::getLocationByUserid(SeatId seat) const {
    const auto place = m_compass.find(seat);
    return place == m_compass.end() ? COMPASS_NORTH : place->second;
}

SeatId GsGameData::getUserIDByloaction(Compass compass) const {
    for (const auto& [seat, place] : m_compass) {
        if (place == compass) return seat;
    }
    return kNoSeat;
}

Compass GsGameData::getLocationByLocation(int compass, int steps) {
    return static_cast<Compass>((compass + steps) % kSeatCount);
}

void GsGameData::setGameOver(bool over) {
    m_board.over = over;
    // Each call moves the number on, whatever `over` says, so call this once per board. The last
    // number of the cycle is followed by 1.
    m_boardNumber = m_boardNumber % kBoardsPerCycle + 1;
}

void GsGameData::setCallInfo(SeatId seat, uint8_t extra, CallByte call) {
    m_board.calls.push_back({call, extra, seat});
    m_board.passes = call == CALL_PASS ? m_board.passes + 1 : 0;
    if (call == CALL_DOUBLE || call == CALL_REDOUBLE) {
        m_board.doubling = call;
    } else if (isBid(call)) {
        // A new bid cancels any double of the bid before it.
        m_board.doubling = kUndoubled;
        setWhoCall(findFirstCall(seat, call));
        setChNode(call);
    }
}

// If one partner bids one heart and the other raises to four, the search from the first call finds
// the opener, who becomes declarer.
SeatId GsGameData::findFirstCall(SeatId seat, CallByte bid) const {
    for (const CallEntry& entry : m_board.calls) {
        const bool namesStrain = isBid(entry.call) && strainOf(entry.call) == strainOf(bid);
        if (namesStrain && onSameSide(seat, entry.seat)) return entry.seat;
    }
    return seat;
}

CallEntry GsGameData::getLastCallInfo() const {
    return m_board.calls.empty() ? CallEntry{0xFF, 0xFF, kNoSeat} : m_board.calls.back();
}

Contract GsGameData::getContract() const {
    switch (m_board.doubling) {
        case CALL_DOUBLE: return {m_board.bid, DOUBLE_X};
        case CALL_REDOUBLE: return {m_board.bid, DOUBLE_XX};
        default: return {m_board.bid, DOUBLE_NONE};
    }
}

Trick GsGameData::getCallPocker(int trickNumber) const {
    const int played = static_cast<int>(m_board.plays.size());
    const int first = (trickNumber - 1) * kSeatCount;
    if (first < 0 || first >= played) return {};
    // With six cards played, trick 2 starts at index 4 and has min(4, 2) = 2 cards.
    return Trick(m_board.plays).subspan(first, std::min(kSeatCount, played - first));
}

Trick GsGameData::getLatestTrick() const {
    const Trick current = getCurrentTrick();
    // Once the trick number has moved on, the current trick is empty until the next lead, so the
    // one before it is given.
    return current.empty() ? getCallPocker(m_board.trickNumber - 1) : current;
}

CardByte GsGameData::getMaxValueOneRound() const {
    const Trick trick = getCurrentTrick();
    return trick.empty() ? kNoCard : winnerOf(trick, getTrumps()).card;
}

void GsGameData::setGameDun(Compass winner) {
    ++(isNorthSouth(winner) ? m_board.northSouthTricks : m_board.eastWestTricks);
}

int GsGameData::getTricksWon(Compass side) const {
    return isNorthSouth(side) ? m_board.northSouthTricks : m_board.eastWestTricks;
}
