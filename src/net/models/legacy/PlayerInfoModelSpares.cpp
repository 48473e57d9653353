/*
 * Adjusts the own points in memory, and stores the best stage level per account.
 */
#include "engine/io/SettingsStore.h"
#include "net/models/PlayerInfoModel.h"

using engine::SettingsStore;

void PlayerInfoModel::updateMyScore(int64_t delta) {
    int64_t& points = m_myInfo.lPoints;
    // On overflow the points stay at the limit that delta was heading for.
    if (__builtin_add_overflow(points, delta, &points)) points = delta < 0 ? INT64_MIN : INT64_MAX;
}

void PlayerInfoModel::updateCurrentPveLevel(int level) const {
    const TarenCommProto::TUserID& account = m_myInfo.tUserID;
    // Uin 12345 on platform 1 gives "12345|1|PVE_CURRENT_LEVEL".
    const std::string key =
        std::to_string(account.uUin) + '|' + std::to_string(account.iOpenPlatType) + "|PVE_CURRENT_LEVEL";
    if (level <= SettingsStore::getInt(key)) return;
    SettingsStore::setInt(key, level);
    SettingsStore::flush();
}
