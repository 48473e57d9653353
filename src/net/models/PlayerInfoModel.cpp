/*
 * Sorts incoming player records into the player's own and another's, and keeps part of the own
 * record in the settings store. The uin held by LoginModel decides which is which, so it must be
 * set before a record arrives. Loading and saving walk one shared list of fields, so both use the
 * same keys.
 */
#include "net/models/PlayerInfoModel.h"

#include "core/ManageMsg.h"
#include "engine/base/Numbers.h"
#include "engine/io/SettingsStore.h"
#include "net/models/LoginModel.h"

using engine::SettingsStore;

namespace {

/// The fields that are cached, each with its key in the settings store.
void forEachCachedField(auto& player, const auto& visit) {
    visit("uin", player.tUserID.uUin);
    visit("nickname", player.sName);
    visit("headurl", player.sHeadUrl);
    visit("points", player.lPoints);
    visit("wincount", player.iWinCount);
    visit("losecount", player.iLoseCount);
    visit("equalcount", player.iEqualCount);
}

void load(const char* key, std::string& text) {
    text = SettingsStore::getString(key);
}

template <std::integral Number>
void load(const char* key, Number& number) {
    // Numbers are stored as text, so the 64-bit points and the unsigned uin take the same path as
    // the int counts.
    number = engine::leadingNumber<Number>(SettingsStore::getString(key));
}

void save(const char* key, const std::string& text) {
    SettingsStore::setString(key, text);
}

void save(const char* key, int64_t number) {
    save(key, std::to_string(number));
}

}  // namespace

void PlayerInfoModel::setPlayerInfoData(const TPlayerInfo* player) {
    // A null record changes nothing and posts no message.
    if (!player) return;
    if (LoginModel::Get()->isMe(player->tUserID.uUin)) {
        m_myInfo = *player;
        savePlayerInfoData();
    } else {
        m_otherInfo = *player;
    }
    postMsg(MSG_PLAYER_INFO_UPDATED);
}

void PlayerInfoModel::setPlayerRelationInfoData(const TarenZoneProto::TResponseGetRelation& answer) {
    m_relation = answer;
    postMsg(MSG_RELATION_UPDATED);
}

void PlayerInfoModel::resetOtherInfo() {
    m_otherInfo.resetDefautlt();
    // Follows the reset so that it has the last word: a status of 0 would mean
    // PLAYER_STATUS_SEATED.
    m_otherInfo.ePlayerStatus = TarenCommProto::PLAYER_STATUS_OFFLINE;
}

void PlayerInfoModel::forgetAccount() {
    // Starting from a fresh model returns every other member to its default, the relation
    // included, so a member added later is covered without a change here.
    PlayerInfoModel clean;
    clean.m_myInfo = m_myInfo;
    *this = std::move(clean);
}

void PlayerInfoModel::resetPlayerInfoData() {
    m_myInfo.resetDefautlt();
    m_otherInfo.resetDefautlt();
}

void PlayerInfoModel::clearPlayerInfoData() {
    resetPlayerInfoData();
    savePlayerInfoData();
}

void PlayerInfoModel::loadPlayerInfoData() {
    // Only the listed fields are overwritten; the rest of the record, such as ePlayerStatus, keeps
    // its value.
    forEachCachedField(m_myInfo, [](const char* key, auto& field) { load(key, field); });
}

void PlayerInfoModel::savePlayerInfoData() const {
    forEachCachedField(m_myInfo, [](const char* key, const auto& field) { save(key, field); });
    save("totalequal", "");  // part of the stored profile, though nothing reads it
    SettingsStore::flush();
}
