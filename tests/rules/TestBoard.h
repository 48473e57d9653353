#pragma once

#include <gmock/gmock.h>

#include "rules/Board.h"
#include "support/Notation.h"

/// Makes the calls, or plays the cards, for whoever is to act. Each must be accepted.
inline void makeCalls(Board& board, std::string_view calls) {
    for (const std::string& call : notation::words(calls)) {
        EXPECT_TRUE(board.call(board.seatToAct(), notation::call(call))) << call << " in " << calls;
    }
}

inline void playCards(Board& board, std::string_view cards) {
    for (const std::string& card : notation::words(cards)) {
        EXPECT_TRUE(board.play(board.seatToAct(), notation::card(card))) << card << " in " << cards;
    }
}

/// Board 1 with North, the dealer, at seat 0. The hands may be as short as the test likes.
inline Board boardAfter(std::string_view calls, std::string_view hands = "... ... ... ...",
                        std::string_view cards = "") {
    Board board;
    board.deal(notation::deal(hands));
    makeCalls(board, calls);
    playCards(board, cards);
    return board;
}
