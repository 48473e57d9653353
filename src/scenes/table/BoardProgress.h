#pragma once

#include <optional>
#include <vector>

#include "rules/DealRecord.h"

/// What a table scene has been told about the board so far. A new one stands for "no board".
struct BoardProgress {
    bool isRunning = false;
    /// The user's cards, for as long as the deal is being shown.
    std::optional<CardList> cardsBeingDealt;
    std::optional<ViewId> turn;
    std::optional<ViewId> dummy;
    /// The player who left the table.
    std::optional<ViewId> escaped;
    /// The table plays for the user.
    bool isAutoPlaying = false;

    std::vector<DinyueInfo> auction;
    tagROUNDINFO round;
    std::vector<tagTRICKINFO> tricks;
    tagTRICKINFO openTrick = tagBRIDGERECORDER::kNoTrick;
    int northSouthTricks = 0;
    int eastWestTricks = 0;

    // The auction

    /// The last bid; no call before the first.
    CallByte getChNode() const;
    /// Who made it.
    std::optional<ViewId> getBankerViewid() const;
    /// Who has doubled it.
    std::optional<ViewId> getLastDouble() const;
    /// Why the user may not make the call now; null when they may.
    const char* refusalOf(CallByte call) const;

    // The play

    bool isUserDummy() const { return dummy == VIEW_BOTTOM; }
    /// The hand that the user is to play from: their own, or the dummy opposite.
    std::optional<ViewId> handOnTurn() const;
    /// No card while the trick is empty.
    CardByte leadCard() const;
    void addCard(SeatId seat, CardByte card);
    /// Takes up a trick that began before the user came: its cards by seat, and the seat to play next.
    void resumeTrick(const std::array<CardByte, kSeatCount>& cards, SeatId next);
    /// Closes the open trick, and counts it for the winner's side.
    void addDun(SeatId winner, Compass winnersCompass);
};
