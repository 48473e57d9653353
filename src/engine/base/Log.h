#pragma once

#include <sstream>
#include <string_view>

namespace engine {

enum class LogLevel : char { Debug = 'D', Info = 'I', Warning = 'W', Error = 'E' };

/// Writes "E/tag: message" as one line to standard error. Any thread may call it.
void writeLog(LogLevel level, std::string_view tag, std::string_view message);

/// Logs the parts one after another, under the engine's own tag.
template <class... Parts>
void log(LogLevel level, const Parts&... parts) {
    std::ostringstream message;
    (message << ... << parts);
    writeLog(level, "engine", message.str());
}

template <class... Parts>
void logError(const Parts&... parts) {
    log(LogLevel::Error, parts...);
}

}  // namespace engine
