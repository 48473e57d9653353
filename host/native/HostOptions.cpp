/*
 * Turns the command line into HostOptions by reading the arguments as pairs of a name and a value.
 * Each name known here fills its fields and then has them checked, and a bad value ends the parse
 * with an exception. Any other name goes to the caller's extra function, which can accept or
 * refuse it.
 */
#include "HostOptions.h"

#include <stdexcept>

#include "Require.h"
#include "engine/base/Numbers.h"
#include "engine/desktop/Window.h"

using engine::parseNumber;

namespace {

using BadOption = std::invalid_argument;

constexpr int kLargestSide = 7680;

// What stands before and after the last separator; with none, nothing stands after.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
    // "1280x720" splits at 4 into "1280" and "720". Searching from the end leaves earlier colons
    // in a host alone, so "::1:9000" gives "::1" and "9000".
    const std::size_t at = text.rfind(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

// Text that is no number and a side out of range both become 0, which parse catches as an empty
// size.
float parseSide(std::string_view text) {
    const int pixels = parseNumber<int>(text).value_or(0);
    return pixels >= engine::kSmallestWindowSide && pixels <= kLargestSide ? static_cast<float>(pixels) : 0;
}

}  // namespace

HostOptions HostOptions::parse(int argc, char** argv, const ExtraOption& extra) {
    HostOptions options;
    // A last name without a value gets an empty one, which every option named below refuses.
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        if (name == "--size") {
            const auto [width, height] = splitAt(value, 'x');
            options.size = {parseSide(width), parseSide(height)};
            require<BadOption>(!options.size.isEmpty(),
                               "--size takes a width and a height of 240 to 7680, such as 1280x720.");
        } else if (name == "--data") {
            options.dataFolder = value;
            require<BadOption>(!value.empty(), "--data takes a folder.");
        } else if (name == "--player") {
            options.player = parseNumber<int>(value).value_or(0);
            require<BadOption>(options.player > 0, "--player takes a number from 1.");
        } else if (name == "--server") {
            const auto [host, port] = splitAt(value, ':');
            options.serverHost = host;
            options.serverPort = parseNumber<uint16_t>(port).value_or(0);
            require<BadOption>(!host.empty() && options.serverPort > 0, "--server takes HOST:PORT.");
        } else if (name == "--invite") {
            options.invitation = value;
            require<BadOption>(!value.empty(), "--invite takes the text of an invitation.");
        } else {
            // An empty std::function throws when called, so it is tested first.
            require<BadOption>(extra && extra(name, value), "Cannot make sense of the option " + name + ".");
        }
    }
    return options;
}
