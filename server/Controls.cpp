/*
 * Holds the switches that HttpSide's control handler sets and that readers such as Lobby ask for.
 * Each method locks the one mutex for its whole body and hands back copies, so nothing refers into
 * the maps once the lock is gone. The mutex is not recursive: a method here must not call another.
 */
#include "server/Controls.h"

namespace practice {

void Controls::ban(const std::string& openId, int32_t until) {
    const std::lock_guard lock(m_mutex);
    m_bans[openId] = until;
}

void Controls::unban(const std::string& openId) {
    const std::lock_guard lock(m_mutex);
    m_bans.erase(openId);
}

std::optional<int32_t> Controls::banEnd(const std::string& openId) const {
    const std::lock_guard lock(m_mutex);
    const auto ban = m_bans.find(openId);
    if (ban == m_bans.end()) return std::nullopt;
    return ban->second;
}

void Controls::setQuotaFull(bool full) {
    const std::lock_guard lock(m_mutex);
    m_quotaFull = full;
}

bool Controls::isQuotaFull() const {
    const std::lock_guard lock(m_mutex);
    return m_quotaFull;
}

// A result not yet taken is replaced: 3001 followed by 3002 leaves just 3002.
void Controls::failNextAnswer(const std::string& openId, int32_t headResult) {
    const std::lock_guard lock(m_mutex);
    m_failures[openId] = headResult;
}

std::optional<int32_t> Controls::takeFailure(const std::string& openId) {
    const std::lock_guard lock(m_mutex);
    const auto failure = m_failures.find(openId);
    if (failure == m_failures.end()) return std::nullopt;
    const int32_t result = failure->second;
    // Removed under the same lock as the lookup, so two threads asking at once cannot both get it.
    m_failures.erase(failure);
    return result;
}

void Controls::offerUpdate(Update update) {
    const std::lock_guard lock(m_mutex);
    m_update = update;
}

Controls::Update Controls::update() const {
    const std::lock_guard lock(m_mutex);
    return m_update;
}

}  // namespace practice
