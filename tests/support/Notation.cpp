/*
 * Turns short texts into cards, calls and contracts, and contracts back into text. Single letters
 * become numbers by their place in the constant strings, through `numberOf`. The larger forms are
 * cut up by `split` and `words` and end in `card` or `call`, and text that does not fit goes to
 * `refuse`, which throws.
 */
#include "support/Notation.h"

#include <algorithm>
#include <stdexcept>

namespace notation {
namespace {

// Each in the order of its numbers, from 1.
constexpr std::string_view kSuitLetters = "SHCD";
// A is 1, T is 10 and K is 13.
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kLevelDigits = "1234567";
// Strains count differently from suits: S is 1 in `kSuitLetters` but 4 here, so `call` translates
// through `kSuitOfStrain`.
constexpr std::string_view kStrainLetters = "CDHSN";

[[noreturn]] void refuse(std::string_view text) {
    throw std::invalid_argument("cannot read \"" + std::string(text) + '"');
}

// `text` is the whole input, needed only for the error message.
int numberOf(char letter, std::string_view letters, std::string_view text) {
    const auto position = letters.find(letter);
    if (position == std::string_view::npos) refuse(text);
    return static_cast<int>(position) + 1;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a..b" give "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces = split(text, ' ');
    // Blanks in a row, or at either end, leave empty pieces that are no words.
    std::erase(pieces, "");
    return pieces;
}

// Counts from 0, unlike `numberOf`: "XX" among "X XX" is 1.
int oneOf(std::string_view names, std::string_view name) {
    const std::vector<std::string> choices = words(names);
    const auto found = std::ranges::find(choices, name);
    if (found == choices.end()) refuse(name);
    return static_cast<int>(found - choices.begin());
}

CardByte card(std::string_view text) {
    if (text.size() != 2) refuse(text);
    return getPoker(numberOf(text[0], kSuitLetters, text), numberOf(text[1], kRankLetters, text));
}

CardList cards(std::string_view text) {
    CardList list;
    for (const std::string& word : words(text)) list.push_back(card(word));
    return list;
}

CardList hand(std::string_view text) {
    constexpr std::string_view kWrittenOrder = "SHDC";
    const std::vector<std::string> suits = split(text, '.');
    // Three dots are required even when a suit is void. The number of cards is not checked.
    if (suits.size() != kWrittenOrder.size()) refuse(text);
    CardList list;
    for (std::size_t i = 0; i < suits.size(); ++i) {
        for (const char rank : suits[i]) list.push_back(card(std::string{kWrittenOrder[i], rank}));
    }
    return list;
}

Deal deal(std::string_view text) {
    const std::vector<std::string> hands = words(text);
    if (hands.size() != kSeatCount) refuse(text);
    return {hand(hands[0]), hand(hands[1]), hand(hands[2]), hand(hands[3])};
}

CallByte call(std::string_view text) {
    // These come before the length check, because "P" and "X" have one letter and "XX" would be
    // read as a level and a strain.
    if (text == "P") return CALL_PASS;
    if (text == "X") return CALL_DOUBLE;
    if (text == "XX") return CALL_REDOUBLE;
    if (text.size() != 2) refuse(text);
    return getchNode(numberOf(text[0], kLevelDigits, text),
                     kSuitOfStrain[numberOf(text[1], kStrainLetters, text)]);
}

Contract contract(std::string_view text) {
    if (text == "P") return {};
    const CallByte bid = call(text.substr(0, 2));
    // `call` also accepts "XX", which is no contract.
    if (!isBid(bid)) refuse(text);
    if (text.size() == 2) return {bid};
    // For "3NX" the rest is "X", at position 0; a rest other than "X" or "XX" is refused by
    // `oneOf`.
    return {bid, oneOf("X XX", text.substr(2)) == 0 ? DOUBLE_X : DOUBLE_XX};
}

std::string toText(Contract contract) {
    if (contract.bid == kNoCall) return "P";
    const std::string bid{kLevelDigits[getCallNum(contract.bid) - 1],
                          kStrainLetters[strainOf(contract.bid) - 1]};
    // The value of `doubled` is used as the count of X letters.
    return bid + std::string(contract.doubled, 'X');
}

}  // namespace notation
