#pragma once

#include <array>

#include "rules/Deck.h"
#include "rules/GsGameData.h"
#include "rules/GsHandCard.h"
#include "rules/TableState.h"

/// The referee of one table, board after board: it holds the hands and takes only lawful calls and cards.
/// It does not know which seats are people, and has no clock.
class Board {
public:
    /// Seat 0 sits at `compassOfFirstSeat`, and the others follow clockwise.
    explicit Board(Compass compassOfFirstSeat = COMPASS_NORTH, int boardNumber = 1);

    /// Drops the running board, if any. The next deal has the same board number.
    void reset();
    /// Opens the auction. The hands are taken as they come, whatever their size.
    void deal(const Deal& hands);
    /// Makes a call; false, with nothing changed, when it is out of turn or unlawful.
    /// The fourth pass of a board without a bid finishes the board.
    bool call(SeatId sender, CallByte call, uint8_t extra = 0);
    /// From now on this seat's cards are sent by its partner.
    void letPartnerPlay(SeatId seat) { m_data.setCantSpeakUserid(seat); }
    /// Plays a card of the seat on turn; false, with nothing changed, when it is out of turn or unlawful.
    bool play(SeatId sender, CardByte card);
    /// Ends the board and moves on to the next board number, and so to the next dealer.
    void finish();

    /// Whether the seat on turn may make this call now.
    bool allowsCall(CallByte call) const;
    /// Whether the seat on turn may play this card now.
    bool allowsCard(CardByte card) const;

    TableState state() const { return m_state; }
    /// Whether all thirteen tricks are played.
    bool isPlayedOut() const { return m_data.getRound() > kTricksPerBoard; }
    SeatId seatOnTurn() const { return m_data.getCurSpeakerUserID(); }
    /// Whose request is awaited: the seat on turn, or the partner who plays for it.
    SeatId seatToAct() const;
    SeatId declarer() const { return m_data.getWhoCall(); }
    SeatId dummy() const { return getPairPlayer(declarer()); }
    SeatId openingLeader() const { return getNextSpeakSeatid(declarer()); }
    int declarerTricks() const { return m_data.getTricksWon(m_data.getLocationByUserid(declarer())); }
    bool isDeclarerVulnerable() const;

    const GsGameData& data() const { return m_data; }
    const GsHandCard& hand(SeatId seat) const { return m_hands.at(seat); }

private:
    void passOut();
    void closeTrick();

    GsGameData m_data;
    std::array<GsHandCard, kSeatCount> m_hands;
    TableState m_state = TableState::Idle;
};
