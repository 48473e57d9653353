#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

/// What the launcher and the driver are told on the command line.
struct HostOptions {
    /// Takes an option that only one of the programs has; false when it does not know it, or its value is
    /// bad.
    using ExtraOption = std::function<bool(std::string_view name, std::string_view value)>;

    /// Throws std::invalid_argument, with a sentence for the user.
    static HostOptions parse(int argc, char** argv, const ExtraOption& extra = {});

    engine::Size size{1136, 640};
    std::string dataFolder;
    int player = 1;
    std::string serverHost;  ///< empty for the one in the settings
    uint16_t serverPort = 0;
};

/// The number that the whole of the text is.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
