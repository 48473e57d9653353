#pragma once

#include <map>
#include <span>
#include <vector>

#include "rules/Calls.h"
#include "rules/Cards.h"
#include "rules/Seats.h"

struct CallEntry {
    CallByte call;
    uint8_t extra;
    SeatId seat;
};

struct PlayEntry {
    SeatId seat;
    CardByte card;
};

/// The cards of one trick, in the order played.
using Trick = std::span<const PlayEntry>;

/// The card that wins a trick, or is winning it so far. The trick must not be empty.
PlayEntry winnerOf(Trick trick, CardSuit trumps);

/// What everyone at the table can see of a board: who sits where, the calls, the cards played, the tricks.
/// It records what it is told; Board decides what is allowed.
class GsGameData {
public:
    virtual ~GsGameData() = default;

    /// Forgets the board's calls and cards. The seating, the board number and the vulnerability stay.
    virtual void resetData() { m_board = {}; }

    // The seating.

    void setLocation(SeatId seat, Compass compass) { m_compass[seat] = compass; }
    /// North for a seat that has no place.
    Compass getLocationByUserid(SeatId seat) const;
    /// No seat when nobody sits there.
    SeatId getUserIDByloaction(Compass compass) const;
    SeatId getNorthUserid() const { return getUserIDByloaction(COMPASS_NORTH); }
    /// The compass point `steps` places clockwise from `compass`.
    static Compass getLocationByLocation(int compass, int steps);

    // The cycle of boards.

    int getBoardNumber() const { return m_boardNumber; }
    void setBoardNumber(int number) { m_boardNumber = number; }
    /// The dealer.
    SeatId getFirstSendPocker() const { return getUserIDByloaction(dealerOfBoard(m_boardNumber)); }
    /// Sets the vulnerability from the board number.
    void setJuKuan() { m_vulnerability = vulnerabilityOfBoard(m_boardNumber); }
    Vulnerability getVulnerability() const { return m_vulnerability; }
    /// Also moves on to the next board number.
    void setGameOver(bool over);
    bool isGameOver() const { return m_board.over; }

    // The turn.

    SeatId getCurSpeakerUserID() const { return m_board.turn; }
    void setCurSpeakerUserID(SeatId seat) { m_board.turn = seat; }
    /// The seat whose cards its partner plays, if there is one.
    SeatId getCantSpeakUserid() const { return m_board.partnerPlayed; }
    void setCantSpeakUserid(SeatId seat) { m_board.partnerPlayed = seat; }
    /// The partner who plays them.
    SeatId getCanSpeakUserid() const { return getPairPlayer(m_board.partnerPlayed); }

    // The auction.

    void setCallInfo(SeatId seat, uint8_t extra, CallByte call);
    const std::vector<CallEntry>& getCalls() const { return m_board.calls; }
    /// Before the first call, the call and its extra byte are 0xFF.
    CallEntry getLastCallInfo() const;
    /// Forgets the passes that were made in a row.
    void resetCall() { m_board.passes = 0; }
    /// Whether three passes have settled a contract.
    bool canEndCallPocker() const { return m_board.declarer != kNoSeat && m_board.passes >= 3; }
    /// Whether the board is passed out.
    bool getCanEndJiaoPai() const { return m_board.declarer == kNoSeat && m_board.passes >= 4; }

    /// The highest bid so far.
    CallByte getChNode() const { return m_board.bid; }
    void setChNode(CallByte bid) { m_board.bid = bid; }
    /// Who declares if the highest bid stands.
    SeatId getWhoCall() const { return m_board.declarer; }
    void setWhoCall(SeatId seat) { m_board.declarer = seat; }
    /// The double or redouble that stands on the highest bid, else kUndoubled.
    int getBeishu() const { return m_board.doubling; }
    static constexpr int kUndoubled = 1;
    Contract getContract() const;
    CardSuit getTrumps() const { return getCallColor(m_board.bid); }

    // The play.

    /// Records a played card.
    void setCallPocker(SeatId seat, CardByte card) { m_board.plays.push_back({seat, card}); }
    /// The cards played so far to a trick; the first trick is number 1. Good until the next card.
    Trick getCallPocker(int trickNumber) const;
    Trick getCurrentTrick() const { return getCallPocker(m_board.trickNumber); }
    /// The trick that the latest card went to, complete or not.
    Trick getLatestTrick() const;
    /// The card that is winning the current trick; no card before the lead.
    CardByte getMaxValueOneRound() const;
    /// The number of the current trick; 14 after the last.
    int getRound() const { return m_board.trickNumber; }
    void setRound(int trickNumber) { m_board.trickNumber = trickNumber; }
    /// Counts a trick for the winner's side.
    void setGameDun(Compass winner);
    /// The tricks won by the side that sits at a compass point.
    int getTricksWon(Compass side) const;

private:
    /// The first player of the seat's side to have named the bid's strain.
    SeatId findFirstCall(SeatId seat, CallByte bid) const;

    /// Everything that starts afresh with each board.
    struct PerBoard {
        bool over = false;
        SeatId turn = kNoSeat;
        SeatId partnerPlayed = kNoSeat;

        std::vector<CallEntry> calls;
        int passes = 0;
        CallByte bid = kNoCall;
        SeatId declarer = kNoSeat;
        int doubling = kUndoubled;

        std::vector<PlayEntry> plays;
        int trickNumber = 1;
        int northSouthTricks = 0;
        int eastWestTricks = 0;
    };

    std::map<SeatId, Compass> m_compass;
    int m_boardNumber = 1;
    Vulnerability m_vulnerability = VUL_NONE;
    PerBoard m_board;
};
