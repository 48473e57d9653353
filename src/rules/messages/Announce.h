#pragma once

#include "rules/Board.h"
#include "rules/messages/BoardMessages.h"

// The messages that tell the players what has just happened on a board.

RoundImpMsg announceBoard(const Board& board);
SendCardsMsg announceDeal(const Board& board, SeatId receiver);
CallMsg announceLastCall(const Board& board);
RoundInfoMsg announceContract(const Board& board);
/// The dummy's hand; or the declarer's, for a receiver who is the dummy.
DummyCardsMsg announceDummy(const Board& board, SeatId receiver);
OutCardMsg announceLastCard(const Board& board);
/// Scores a board that is played out.
TCMD_NOTIFY_MONEY_SCORE announceResult(const Board& board);
