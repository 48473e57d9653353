#pragma once

// The pictures that cards are cut from, as assets/art/cards.py draws them.

#include "engine/graphics/Picture.h"
#include "rules/Cards.h"

/// A picture made of equal cells.
struct CardSheet {
    const char* file;
    int columns;
    int rows;

    /// Rows count from the top.
    engine::Picture cell(int column, int row = 0) const {
        const engine::Picture sheet = engine::loadPicture(file);
        const engine::Size size{sheet.size().width / columns, sheet.size().height / rows};
        return sheet.cut(engine::Rect::of(size, {size.width * column, size.height * row}));
    }
};

/// The blank face, and the back.
inline constexpr CardSheet kCardSheet{"poker_ebg.png", 2, 1};
/// The ace to the king, in a row for each suit.
inline constexpr CardSheet kIndexSheet{"poker_value.png", 13, 4};
/// The large pip, the jack, the queen and the king, in a row for each suit.
inline constexpr CardSheet kFigureSheet{"poker_figure.png", 4, 4};

inline constexpr engine::Size kCardSize{140, 190};
inline constexpr float kSideCardScale = 0.4f;

/// The sheets have spades, hearts, diamonds and clubs, in that order.
constexpr int sheetRowOf(CardByte card) {
    constexpr int kRowOfSuit[] = {0, 1, 3, 2};
    return kRowOfSuit[getCardColor(card) - SUIT_SPADES];
}
