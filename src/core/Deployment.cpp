/*
 * Fills the settings from two files and then the environment, through one table that pairs each
 * key with the function that checks and stores its value. A later source overwrites an earlier one
 * key by key, and what it leaves out stays as it was. A bad entry is logged by its place and
 * skipped, and the rest still applies.
 */
#include "core/Deployment.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/io/Files.h"

namespace {

constexpr std::size_t kResourceKeyLength = 16;

// Each text field gets its own instance, which fits the table's plain function pointer. Any text
// is accepted, so an empty value in a later source blanks an earlier one.
template <std::string Deployment::*member>
bool setText(Deployment& settings, std::string_view value) {
    settings.*member = value;
    return true;
}

bool setPort(Deployment& settings, std::string_view value) {
    // 0 also stands for text that is no port number, so both are refused and the earlier port
    // stays.
    const uint16_t port = engine::parseNumber<uint16_t>(value).value_or(0);
    if (port != 0) settings.loginPort = port;
    return port != 0;
}

bool setResourceKey(Deployment& settings, std::string_view value) {
    // The length is checked before anything is stored: 15 or 17 bytes leave the earlier key in
    // place.
    return value.size() == kResourceKeyLength && setText<&Deployment::resourceKey>(settings, value);
}

struct Setting {
    std::string_view key;
    bool (*set)(Deployment&, std::string_view);
};

constexpr Setting kSettings[] = {
    {"LOGIN_HOST", setText<&Deployment::loginHost>},
    {"LOGIN_PORT", setPort},
    {"LOG_UPLOAD_URL", setText<&Deployment::logUploadUrl>},
    {"FORUM_URL", setText<&Deployment::forumUrl>},
    {"REFERER_BASE", setText<&Deployment::refererBase>},
    {"COMMUNITY_URL", setText<&Deployment::communityUrl>},
    {"INVITE_PAGE_URL", setText<&Deployment::invitePageUrl>},
    {"INVITE_ICON_URL", setText<&Deployment::inviteIconUrl>},
    {"APP_ID", setText<&Deployment::appId>},
    {"PLAYER_GROUP", setText<&Deployment::playerGroup>},
    {"RESOURCE_KEY", setResourceKey},
    {"TABLE_PASSWORD", setText<&Deployment::tablePassword>},
};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // When the text is all blanks, both searches return npos: min turns the first into the full
    // length, and npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Says where, and not what: the value may be a secret.
void reportIgnored(const std::string& place) {
    engine::writeLog(engine::LogLevel::Warning, "settings",
                     place + " is not a valid setting, and is ignored");
}

void applyFile(Deployment& settings, const std::string& name) {
    // A file that cannot be read counts as an empty one and changes nothing.
    std::istringstream lines(engine::files::read(name).value_or(""));
    int number = 0;
    // The count goes up in the condition, so the first line is 1 and lines skipped by `continue`
    // are counted too.
    for (std::string line; ++number, std::getline(lines, line);) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.starts_with('#')) continue;
        // Only the first sign splits the line, so "APP_ID = a=b" gives the value "a=b".
        const std::size_t equals = text.find('=');
        if (equals == text.npos ||
            !settings.set(trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)))) {
            reportIgnored(name + " line " + std::to_string(number));
        }
    }
}

}  // namespace

Deployment& Deployment::get() {
    // The object is never destroyed, so code that runs while the process exits can still read it.
    static auto* instance = new Deployment(load());
    return *instance;
}

Deployment Deployment::load() {
    const std::string defaults = "config/settings.conf";
    if (!engine::files::exists(defaults)) engine::files::reportMissing(defaults);

    Deployment settings;
    applyFile(settings, defaults);
    applyFile(settings, engine::files::writablePath() + "settings.conf");
    for (const Setting& setting : kSettings) {
        const std::string variable = "DUODUO_" + std::string(setting.key);
        const char* value = std::getenv(variable.c_str());
        // A variable that is set but empty still counts: it blanks a text setting, and is refused
        // for RESOURCE_KEY.
        if (value && !setting.set(settings, value)) reportIgnored(variable);
    }
    return settings;
}

bool Deployment::set(std::string_view key, std::string_view value) {
    const auto* setting = std::ranges::find(kSettings, key, &Setting::key);
    return setting != std::end(kSettings) && setting->set(*this, value);
}
