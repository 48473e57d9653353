/*
 * Gathers file, platform and text helpers of `Utils` that share no state. The platform calls are
 * made only with non-null arguments, and otherwise give an empty or false result.
 */
#include <algorithm>

#include "core/Deployment.h"
#include "engine/io/Files.h"
#include "platform/JavaHalf.h"
#include "util/Utils.h"

using namespace engine;

bool Utils::removeWritableDir(const NullableString& name) {
    return files::removeFolder(getWritableDir(name));
}

// Holds the whole file in memory. An unreadable source fails before the destination is touched,
// while an empty one is copied.
bool Utils::copyFile(const NullableString& source, const NullableString& destination) {
    const auto content = files::read(source);
    return content && !destination.empty() && files::write(destination, *content);
}

bool Utils::getResConfContent(const std::string& name, std::vector<char>& out) {
    const std::string path = getResPath(name);
    if (!readFromFile(out, path)) return false;
    const bool fromPackage =
        path.starts_with(getUnpackedResDir()) || path.find(".Dunal/") != std::string::npos;
    // Deciphers just the packaged .conf files named without a folder: "a.conf" qualifies,
    // "x/a.conf" is returned as read.
    const bool isEnciphered = fromPackage && name.ends_with(".conf") && name.find('/') == std::string::npos;
    return !isEnciphered || decryptBytes(out, out, Deployment::get().resourceKey);
}

std::string Utils::getHostByName(const char* host) {
    return host ? JavaHalf::GetHostByName(host) : "";
}

bool Utils::isInstallApp(const char* package) {
    return package && JavaHalf::isInstallApp(package);
}

void Utils::startApp(const char* package, const char* activity) {
    if (package && activity) JavaHalf::startApp(package, activity);
}

void Utils::stringReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, and the loop would not end.
    if (from.empty()) return;
    // Resumes behind the inserted text, so replacing "a" with "aa" ends too.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Utils::splitFindOpenidString(std::string_view text, const char* delimiters) {
    constexpr std::size_t kOpenIdPart = 8;
    std::vector<std::string> parts;
    splitString(parts, text, delimiters);
    if (parts.size() <= kOpenIdPart) return {};
    return std::string(text.substr(text.find(parts[kOpenIdPart])));
}

int Utils::calcCharCount(const NullableString& utf8) {
    // Continuation bytes look like 10xxxxxx and are skipped: "a啊" has four bytes but counts 2.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), startsCharacter));
}
