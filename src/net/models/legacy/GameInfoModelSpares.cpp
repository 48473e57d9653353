/*
 * Looks up and removes entries of the table model's lists by uin alone, so the other fields of a
 * record passed in don't matter. The notice returned lies in the list itself: don't hold it across
 * changes there.
 */
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerList.h"

using playerList::uinOf;
using TarenPlayProto::TNotifyPlayerAdd;

const TNotifyPlayerAdd* GameInfoModel::getPlayerAddInfo(uint32_t uin) const {
    return playerList::find(m_joinNotices, uin);
}

void GameInfoModel::removePlayerAdd(const TNotifyPlayerAdd& notice) {
    playerList::remove(m_joinNotices, uinOf(notice));
}

void GameInfoModel::removePlayer(const TPlayerInfo& player) {
    removePlayerbyUin(uinOf(player));
}

void GameInfoModel::removeViewer(const TPlayerInfo& viewer) {
    removeViewerbyUin(uinOf(viewer));
}

void GameInfoModel::removePlayingPlay(const TPlayerInfo& player) {
    playerList::remove(m_playingPlayers, uinOf(player));
}
