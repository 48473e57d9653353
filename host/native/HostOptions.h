#pragma once

#include <cstdint>
#include <functional>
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
    /// A friend's invitation, "uin-platform-zone-room-password-table", that wakes the game once it has
    /// started.
    std::string invitation;
};
