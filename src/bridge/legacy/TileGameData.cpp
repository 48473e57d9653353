/*
 * Resets the tile game's state and passes the turn on.
 */
#include "bridge/legacy/TileGameData.h"

void TileGameData::resetData() {
    constexpr int kComputerCoins = 5000;
    GsGameData::resetData();
    m_round = {};
    for (const SeatId seat : kSeats) {
        // Seat 0 starts with no coins and the other seats with 5000.
        const int coins = seat == 0 ? 0 : kComputerCoins;
        m_players[seat] = {.coin = coins, .basicCoin = coins};
    }
}

void TileGameData::setFirstCall(int call) {
    m_round.firstCall = call;
    resetCall();
}

void TileGameData::updateNextSpeakerUserId() {
    SeatId seat = getCurSpeakerUserID();
    // The bound ends the search when every seat tried has given up; the speaker then stays the
    // same.
    for (int tried = 0; tried < kSeatCount; ++tried) {
        seat = getNextCallSeatid(seat);
        if (!m_players[seat].isGiveUp) return setCurSpeakerUserID(seat);
    }
}
