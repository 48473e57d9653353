#pragma once

#include <string>
#include <string_view>

// For conversions that take a pointer and a length, and write to the caller's buffer.

/// The length which says that a text ends with a NUL.
inline constexpr unsigned kUpToNul = -1U;

/// Empty for a null text.
template <class Unit>
std::basic_string_view<Unit> readRawText(const Unit* text, unsigned length) {
    if (!text) return {};
    if (length == kUpToNul) return text;
    return {text, length};
}

/// Returns the number of units, and writes them with no NUL. A null buffer asks how much room they need.
template <class Unit>
int writeRawText(Unit* out, const std::basic_string<Unit>& text) {
    if (out) text.copy(out, text.size());
    return static_cast<int>(text.size());
}
