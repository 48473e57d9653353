#pragma once

#include "rules/Board.h"

// The computer players' choices for the seat on turn, whichever it is. They look at no other hand, and the
// board accepts whatever they choose.

/// Opens one of the longest suit, and bids it over another strain while it is long enough. Never doubles.
CallByte chooseCall(const Board& board);

/// The card a computer player plays; no card from an empty hand.
CardByte chooseCard(const Board& board);

/// The card played for a person whose time has run out. Unlike a computer player, it may lead a trump.
CardByte chooseCardOnTimeOut(const Board& board);
