#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "rules/Cards.h"

/// Draws a number from 0 to `bound` - 1.
using RandomSource = std::function<int(int bound)>;

/// Routines on lists of cards. Those on single cards are in Cards.h.
namespace MJUtil {

/// Shuffles the items from position `from` on. Given a fair source, every order is equally likely.
template <class Item>
void shulffCards(std::vector<Item>& items, std::size_t from, const RandomSource& random) {
    for (std::size_t position = from + 1; position < items.size(); ++position) {
        std::swap(items[position], items[from + random(static_cast<int>(position - from + 1))]);
    }
}

/// Appends `more` to `cards`.
inline void linkList(CardList& cards, const CardList& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

}  // namespace MJUtil
