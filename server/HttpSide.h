#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/Controls.h"

namespace practice {

/// The server's HTTP port, on a thread of its own: head pictures, the crash logs that the game uploads and
/// the feedback that players post, both kept in the data folder, and the test controls.
///
///     GET  /head/UIN.png                              a player's head picture
///     POST /cgi-bin/taren/uploadcgi?filename=NAME     a crash log, kept as crashlogs/NAME.txt; answers "OK"
///     POST /cgi-bin/addpost                           a feedback form, added to feedback.jsonl
///     POST /practice/ban?openid=ID&until=SECONDS      see Controls; also /practice/unban?openid=ID,
///     POST /practice/quota?full=1|0                   /practice/fail?openid=ID&result=3001|3002 and
///                                                     /practice/update?offer=none|optional|forced
class HttpSide {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    HttpSide(uint16_t port, std::filesystem::path dataFolder, Controls& controls);
    ~HttpSide();

    uint16_t port() const;
    /// Such as "http://127.0.0.1:8060".
    std::string base() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Whether the name of an uploaded crash log may name a file: letters, digits, "_" and "-".
bool isSafeLogName(const std::string& name);

}  // namespace practice
