#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The values that differ from one deployment of the game to another. config/settings.conf explains each.
struct Deployment {
    /// The settings in force: `load()` at first use, which the host may then change before launch.
    static Deployment& get();
    /// config/settings.conf, overridden by a settings.conf in the writable path, and that by the environment.
    static Deployment load();

    /// False, with nothing changed, for an unknown key or a value that does not fit it.
    bool set(std::string_view key, std::string_view value);

    std::string loginHost;
    uint16_t loginPort = 0;
    std::string logUploadUrl;
    std::string forumUrl;
    std::string refererBase;
    std::string communityUrl;
    std::string invitePageUrl;
    std::string inviteIconUrl;
    std::string appId;
    std::string playerGroup;
    std::string resourceKey;
    std::string tablePassword;
};
