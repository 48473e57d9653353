#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the process, in one property list under the writable path.
/// Use it on the engine thread, or under the EngineLock.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.plist";

    // The fallback answers for a key that was never set. A value set as another type is converted.
    static bool getBool(std::string_view key, bool fallback = false);
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, const std::string& fallback = "");

    // A change is seen at once, and reaches the disk with the next flush.
    static void setBool(const std::string& key, bool value);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);

    /// Writes the file if anything changed, and costs nothing otherwise: the director calls it after every
    /// frame. A write that failed is tried again after the next change, or some seconds later.
    static void flush();
};

}  // namespace engine
