/*
 * Keeps the last unfinished-game notice together with its state, and a count of login attempts
 * that is mirrored in the settings store.
 */
#include "net/models/LoginModel.h"

#include <climits>

#include "engine/io/SettingsStore.h"
#include "rules/ZoneId.h"

using engine::SettingsStore;

namespace {

constexpr const char* kLoginCountKey = "logincount";

}  // namespace

int LoginModel::replayContestId() const {
    // A notice from ZONE_CONTEST with iReplayInfo2 7 gives 7; with iReplayInfo2 0, or after
    // clearGameReplay, the result is -1.
    const bool named = m_gameState != GameState::GAME_STATE_NONE && m_gameReplay.iZoneID == ZONE_CONTEST &&
                       m_gameReplay.iReplayInfo2 > 0;
    return named ? m_gameReplay.iReplayInfo2 : -1;
}

void LoginModel::setGameReplay(const TarenZoneProto::TNotifyGameReplay& replay,
                               GameState::E_GAME_STATE state) {
    m_gameReplay = replay;
    m_gameState = state;
}

int LoginModel::getLoginCount() {
    m_loginCount = SettingsStore::getInt(kLoginCountKey);
    return m_loginCount;
}

void LoginModel::setLoginCount() {
    // Stops at INT_MAX, since one more would overflow a signed int.
    if (m_loginCount < INT_MAX) ++m_loginCount;
    SettingsStore::setInt(kLoginCountKey, m_loginCount);
}

void LoginModel::reSetLoginCount() {
    m_loginCount = 0;
    SettingsStore::setInt(kLoginCountKey, m_loginCount);
}
