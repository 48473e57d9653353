#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/DealRecord.h"

// A deal record as its file holds it: decimal numbers, each followed by one blank. The players' names and
// pictures are not among them.

/// Whether the record's seats, counts, cards and calls are in range, so that each can index an array.
/// A board that was joined late may lack cards, and a view may lack its player.
bool isSoundRecord(const tagBRIDGERECORDER& record);

/// Nothing for a record that is not sound.
std::optional<std::string> encodeDealRecord(tagBRIDGERECORDER record);

/// Nothing for a text that is cut short, goes on after the record, or gives no sound one.
/// In a text of any version but the current, the cards and the other bytes stand as characters.
std::optional<tagBRIDGERECORDER> decodeDealRecord(std::string_view text);
