#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace practice {

/// What tests ask of the server, so that the game's rarer paths can be seen: a banned account, the day's
/// quota used up, a session the server gives up on, and an update. Safe to use from any thread.
class Controls {
public:
    enum class Update { None, Optional, Forced };

    /// Logins of the account are refused as banned until that time, in seconds since 1970.
    void ban(const std::string& openId, int32_t until);
    void unban(const std::string& openId);
    std::optional<int32_t> banEnd(const std::string& openId) const;

    /// While it is full, every login is refused so.
    void setQuotaFull(bool full);
    bool isQuotaFull() const;

    /// The next answer to the account, its login answer too, is only this result in the head: 3001, the
    /// session must be logged in again, or 3002, a server error.
    void failNextAnswer(const std::string& openId, int32_t headResult);
    /// The result, once.
    std::optional<int32_t> takeFailure(const std::string& openId);

    /// What the update description says of versions newer than the asker's.
    void offerUpdate(Update update);
    Update update() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, int32_t> m_bans;
    std::map<std::string, int32_t> m_failures;
    bool m_quotaFull = false;
    Update m_update = Update::None;
};

}  // namespace practice
