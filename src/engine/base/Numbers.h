#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole of the text is. It ignores the locale, which the Java VM sets.
template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The decimal number that the text begins with, after any white space; 0 when there is none. That is how
/// `atoi` reads, except that a number too large or too small for the type gives the nearest one that fits.
template <std::integral Number>
Number leadingNumber(std::string_view text) {
    using Limits = std::numeric_limits<Number>;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::result_out_of_range) return text.starts_with('-') ? Limits::min() : Limits::max();
    return number;
}

}  // namespace engine
