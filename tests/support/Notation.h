#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/Calls.h"
#include "rules/Deck.h"

/// Cards and calls as bridge players write them. Bad text throws std::invalid_argument.
namespace notation {

/// Cuts at every separator; empty pieces stay.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);
/// The position of `name` among `names`, which are separated by blanks.
int oneOf(std::string_view names, std::string_view name);

/// "SA", "HT", "D7".
CardByte card(std::string_view text);
/// "SA HT D7".
CardList cards(std::string_view text);
/// Spades, hearts, diamonds and clubs: "AK2.T9..QJ876543".
CardList hand(std::string_view text);
/// Four hands, separated by blanks.
Deal deal(std::string_view text);

/// "1C" to "7N", "P", "X", "XX".
CallByte call(std::string_view text);
/// "4S", "3NX", "1HXX", or "P" for none.
Contract contract(std::string_view text);
std::string toText(Contract contract);

}  // namespace notation
