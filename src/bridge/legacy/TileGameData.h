/*
 * Adds the tile game's round and per-seat records to the board state of GsGameData. Most setters
 * just store a value in m_round or in the seat's entry of m_players and check nothing. Resetting,
 * setting the first call and passing the turn also work on the state of the base class, so they
 * live in the source file.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "rules/GsGameData.h"

/// One payment between players of the tile game.
struct WinfailRecord {
    int kind = 0;
    int amount = 0;
    std::vector<int> winners;
    std::vector<int> losers;
    std::array<int, 5> details{};
};

/// One seat's standing in the tile game.
struct XLCHGameInfo {
    bool windRainWin = false;
    bool isHuaPig = false;
    bool isTing = false;
    bool isGiveUp = false;
    bool isHu = false;
    int winSum = 0;
    int coin = 0;
    int basicCoin = 0;
    CardList winningTiles;
    int score = 0;
    std::vector<WinfailRecord> records;
};

/// The board state with what it held for the tile game that this table once ran. Bridge uses none of it.
class TileGameData : public GsGameData {
public:
    void resetData() override;

    static constexpr Strain getColor(int bid) { return strainOf(bid); }
    static constexpr SeatId getNextCallSeatid(SeatId seat) { return getNextSpeakSeatid(seat); }
    static constexpr int getCallMaxDun() { return 6; }

    struct Round {
        SeatId banker = kNoSeat;
        SeatId startSpeaker = kNoSeat;
        SeatId nextCaller = kNoSeat;
        SeatId handlingSpeaker = kNoSeat;
        bool randomBanker = false;
        int firstCall = 0;
        // The minus one marks a value not yet set, as kNoSeat does for the seats above, and
        // resetData brings it back by assigning a fresh Round.
        int dun = -1;
        int zhu = -1;
        std::vector<int> values;
    };
    // Refers to the live round, so later setter calls show through it.
    const Round& getTileRound() const { return m_round; }
    void setBankerUserID(SeatId seat) { m_round.banker = seat; }
    void setStartSpeakerUserID(SeatId seat) { m_round.startSpeaker = seat; }
    void setNextCallUserID(SeatId seat) { m_round.nextCaller = seat; }
    void setHandlingSpeakerUserID(SeatId seat) { m_round.handlingSpeaker = seat; }
    void setRandomBanker(bool random) { m_round.randomBanker = random; }
    void setDun(int dun) { m_round.dun = dun; }
    void setZhu(int zhu) { m_round.zhu = zhu; }
    /// Also forgets the passes.
    void setFirstCall(int call);
    /// Hands the turn to the next seat that has not given up.
    void updateNextSpeakerUserId();

    // Cannot be const, because looking up a seat that has no entry inserts a default one. The
    // reference stays valid as other seats are added, but its contents follow later changes.
    const XLCHGameInfo& getPlayerInfo(SeatId seat) { return m_players[seat]; }
    // Replaces the whole entry, including the winning tiles and the payment records.
    void setPlayerInfo(SeatId seat, const XLCHGameInfo& info) { m_players[seat] = info; }
    void setPlayerWindRainWin(SeatId seat, bool won) { m_players[seat].windRainWin = won; }
    void setPlayerIsHuaPig(SeatId seat, bool is) { m_players[seat].isHuaPig = is; }
    void setPlayerIsTing(SeatId seat, bool is) { m_players[seat].isTing = is; }
    void setPlayerIsGiveUp(SeatId seat, bool is) { m_players[seat].isGiveUp = is; }
    void setPlayerIsHu(SeatId seat, bool is) { m_players[seat].isHu = is; }
    void setPlayerBasicCoin(SeatId seat, int coin) { m_players[seat].basicCoin = coin; }
    void setPlayerCoin(SeatId seat, int coin) { m_players[seat].coin = coin; }
    // The balance never drops below zero: 300 coins with a gain of -500 leave 0, and the missing
    // 200 are not kept anywhere. basicCoin stays as it was.
    void updatePlyaerCoin(SeatId seat, int gain) {
        setPlayerCoin(seat, std::max(0, m_players[seat].coin + gain));
    }
    void setPlayerWinSum(SeatId seat, int sum) { m_players[seat].winSum = sum; }
    // Unlike the coins, this sum has no lower limit and may become negative.
    void updatePlayerWinSum(SeatId seat, int gain) { m_players[seat].winSum += gain; }
    void addPlayerHupoker(SeatId seat, CardByte tile) { m_players[seat].winningTiles.push_back(tile); }
    void addPlayerWinfailRecord(SeatId seat, const WinfailRecord& record) {
        m_players[seat].records.push_back(record);
    }

private:
    Round m_round;
    // resetData gives each seat in kSeats a fresh entry, which also empties its tiles and records.
    std::map<SeatId, XLCHGameInfo> m_players;
};
