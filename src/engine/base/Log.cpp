/*
 * Prints each log entry in a single call, with explicit lengths because a string_view needs no
 * terminator.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

void writeLog(LogLevel level, std::string_view tag, std::string_view message) {
    std::fprintf(stderr, "%c/%.*s: %.*s\n", static_cast<char>(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
