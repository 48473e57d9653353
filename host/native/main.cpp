// The launcher: the game in a window.

#include <cstdlib>
#include <iostream>

#include "JavaDevice.h"
#include "engine/desktop/Window.h"

namespace {

// Each player has a folder, so that two games can run side by side.
std::string defaultDataFolder(int player) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = xdg && *xdg == '/' ? xdg : std::string(home ? home : ".") + "/.local/share";
    return base + "/duoduo-bridge/player-" + std::to_string(player);
}

}  // namespace

int main(int argc, char** argv) try {
    HostOptions options = HostOptions::parse(argc, argv);
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder(options.player);

    const JavaDevice device(options, JavaDevice::Time::Real);
    const std::string failure = engine::runInWindow({"朵朵桥牌", "icon.png", options.size});
    if (failure.empty()) return 0;
    std::cerr << failure << '\n';
    return 1;
} catch (const std::invalid_argument& badOption) {
    std::cerr << badOption.what() << " See ./run --help.\n";
    return 2;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
