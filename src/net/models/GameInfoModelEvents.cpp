/*
 * Applies what the game server or the in-app table server reports to the table model, and posts
 * the app messages that go with it. onRoomEvent picks the notice type by the event type, decodes
 * the payload and passes it to one private handler. An open local table shuts out the online entry
 * points at their first line, while AddPlayer seats its players. A message that carries a leaver's
 * name is posted before the entry is removed, since the name is read from that entry.
 */
#include "core/ManageMsg.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerList.h"

using namespace TarenCommProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;

namespace {

// The parameter of MSG_PLAYER_READY and MSG_PLAYER_OFFLINE.
constexpr uint32_t kAboutMe = 0;
constexpr uint32_t kAboutAnother = 1;

// Covers each message posted in this file, and the table chat. A new message about the table
// belongs here too, or startAfresh would leave it in the queue.
constexpr MsgId kTableMsgIds[] = {
    MSG_SIT_DOWN_RESULT, MSG_PLAYER_SAT_DOWN, MSG_PLAYER_LEFT, MSG_PLAYER_READY, MSG_PLAYER_OFFLINE,
    MSG_PLAYER_KICKED,   MSG_VIEWER_JOINED,   MSG_VIEWER_LEFT, MSG_GAME_EVENT,   MSG_TABLE_CHAT,
};

void announce(MsgId id, const TPlayerInfo& player) {
    postMsg(id, player.tUserID.uUin, player.sName);
}

}  // namespace

void GameInfoModel::onResponseSitDown(const TResponseSitDown& answer) {
    if (isLocalTable()) return;
    // Emptied before the refill, so that a seat that is free at the new table does not keep an old
    // uin.
    m_uinBySeat.fill(kNoUin);
    if (answer.iResultID == SVR_RESULT_OK) {
        m_table = answer;
        for (const TPlayerInfo& player : answer.vecPlayerInfos) {
            if (isSeat(player.nSeatID)) m_uinBySeat[player.nSeatID] = player.tUserID.uUin;
        }
        if (answer.nMode == SIT_MODE_JOIN || answer.nMode == SIT_MODE_JOIN_CONTEST) {
            // Must follow the filling of the map, where the friend is looked up. The other modes
            // leave the watched seat as it was.
            m_watchedSeat = getSeatidBuUserid(followedUin);
        }
    }
    postMsg(MSG_SIT_DOWN_RESULT, answer.iResultID);
}

void GameInfoModel::onResponseMyReady(const TResponseReady& answer) {
    if (isLocalTable()) return;
    if (answer.iResultID == SVR_RESULT_OK) setMyReady();
    postMsg(MSG_PLAYER_READY, answer.iResultID);
}

void GameInfoModel::onGameEvent(const TGameEvent& event) {
    if (isLocalTable()) return;
    postMsg(MSG_GAME_EVENT, event.nEventInfo0, event.vecGameMsg);
}

void GameInfoModel::onRoomEvent(const TRoomEvent& event) {
    if (isLocalTable()) return;
    const kesh::BytesView payload = event.vecPayload;
    // The payload is decoded before a handler is entered, so a throw comes ahead of any change. An
    // event type that is not listed is ignored.
    switch (event.nEventType) {
        case ROOM_EVENT_JOINED: return onJoined(event.nSeatID, kesh::decode<TNotifyPlayerAdd>(payload));
        case ROOM_EVENT_LEFT: return onLeft(event.nSeatID, kesh::decode<TNotifySeat>(payload).tUserID.uUin);
        case ROOM_EVENT_REMOVED: return onRemoved(kesh::decode<TNotifyPlayerRemoved>(payload));
        case ROOM_EVENT_OFFLINE: return onOffline(kesh::decode<TNotifySeat>(payload));
        case ROOM_EVENT_READY: return onReady(kesh::decode<TNotifySeat>(payload));
    }
}

void GameInfoModel::onJoined(int seat, const TNotifyPlayerAdd& notice) {
    const TPlayerInfo& player = notice.stPlayerInfo;
    // Kept whatever the seat number is. With one that is neither a viewer's nor one of the four,
    // nothing else happens.
    playerList::put(m_joinNotices, notice);
    if (isViewerSeat(seat)) {
        playerList::put(m_table.vecViewerInfos, player);
        announce(MSG_VIEWER_JOINED, player);
    } else if (isSeat(seat)) {
        playerList::put(m_table.vecPlayerInfos, player);
        m_uinBySeat[seat] = player.tUserID.uUin;
        announce(MSG_PLAYER_SAT_DOWN, player);
    }
}

void GameInfoModel::onLeft(int seat, uint32_t uin) {
    if (isViewerSeat(seat)) return onViewerLeft(seat, uin);
    onPlayerLeft(uin);
}

void GameInfoModel::onPlayerLeft(uint32_t uin) {
    const TPlayerInfo* player = getPlayerInfo(uin);
    if (!player) return postMsg(MSG_PLAYER_LEFT);

    // The pointer leads into the player list, so the post and the copy below must come before the
    // entry goes.
    postMsg(MSG_PLAYER_LEFT, player->nSeatID, player->sName);
    // My own leaving drops the whole stored answer, and does not make me the kicked player.
    if (LoginModel::Get()->isMe(uin)) return m_table.resetDefautlt();
    updateKickedPlayerInfos(*player);
    removePlayerbyUin(uin);
}

void GameInfoModel::onViewerLeft(int seat, uint32_t uin) {
    // Only my own leaving ends my watching. Another viewer's must not turn the table on my screen.
    if (LoginModel::Get()->isMe(uin)) m_watchedSeat = seat;

    const TPlayerInfo* viewer = getViewerInfo(uin);
    if (!viewer) return postMsg(MSG_VIEWER_LEFT, seat);
    announce(MSG_VIEWER_LEFT, *viewer);
    removeViewerbyUin(uin);
}

void GameInfoModel::onRemoved(const TNotifyPlayerRemoved& notice) {
    const uint32_t uin = notice.tUserID.uUin;
    if (isViewerSeat(notice.nSeatID)) {
        // Unlike in onViewerLeft, a viewer who is not listed is not announced.
        if (const TPlayerInfo* viewer = getViewerInfo(uin)) announce(MSG_VIEWER_LEFT, *viewer);
        removeViewerbyUin(uin);
    } else {
        if (const TPlayerInfo* player = getPlayerInfo(uin)) updateKickedPlayerInfos(*player);
        removePlayerbyUin(uin);
        // The message carries the reason as raw bytes in the machine's own order, not the wire's;
        // the opposite bit_cast gives the number back.
        const auto reason = std::bit_cast<std::array<char, sizeof notice.iReason>>(notice.iReason);
        postMsg(MSG_PLAYER_KICKED, notice.nSeatID, reason);
    }
}

void GameInfoModel::onOffline(const TNotifySeat& notice) {
    // My notice is told by its seat, while another player is marked by the uin in it.
    if (notice.nSeatID == getMySeat()) {
        setMyOffline();
        postMsg(MSG_PLAYER_OFFLINE, kAboutMe);
    } else {
        setOtherOffline(notice.tUserID.uUin);
        postMsg(MSG_PLAYER_OFFLINE, kAboutAnother);
    }
}

void GameInfoModel::onReady(const TNotifySeat& notice) {
    // Finds the player through the seat map, not by the notice's uin. The message goes out even
    // when the seat is empty.
    setOtherReady(getUseridBySeatid(notice.nSeatID));
    postMsg(MSG_PLAYER_READY, kAboutAnother);
}

void GameInfoModel::AddPlayer(SeatId seat, TPlayerInfo player) {
    player.ePlayerStatus = PLAYER_STATUS_PLAYING;
    seatLocalPlayer(seat, player);
}

void GameInfoModel::seatLocalPlayer(SeatId seat, const TPlayerInfo& player) {
    if (!isSeat(seat)) return;
    m_uinBySeat[seat] = player.tUserID.uUin;
    announce(MSG_PLAYER_SAT_DOWN, player);
    // Appends without looking for an earlier entry, so a player is to be seated once for each
    // opened table.
    m_table.vecPlayerInfos.push_back(player);
}

void GameInfoModel::clearMyAllinfo() {
    if (isLocalTable()) return;
    // A viewer's own seat becomes the reference, so that the table scene knows whose leaving this is.
    m_watchedSeat = getMySeat();
    const TPlayerInfo* me = getMyPlayerInfo();
    // A viewer is not in the player list, so only the seat number goes out, without a name.
    if (!me) return postMsg(MSG_PLAYER_LEFT, getMySeat());
    postMsg(MSG_PLAYER_LEFT, me->nSeatID, me->sName);
}

void GameInfoModel::openLocalTable(const void* host) {
    startAfresh();
    // Set after startAfresh, which would wipe it along with everything else.
    m_localHost = host;
}

void GameInfoModel::closeLocalTable() {
    if (isLocalTable()) startAfresh();
}

void GameInfoModel::forgetAccount() {
    // The game's own server keeps its table for whoever plays at it.
    if (!isLocalTable()) startAfresh();
    // Cleared last, because startAfresh carries this value over. It goes even when a local table
    // stays.
    followedUin = 0;
}

void GameInfoModel::startAfresh() {
    // Moving a new model over this one resets the deal record, the chat text and the shared marks
    // too, and a member added later needs no line here. What must survive has to be copied into
    // clean first.
    GameInfoModel clean;
    clean.followedUin = followedUin;  // names the next table to join, not this one
    *this = std::move(clean);
    for (const MsgId id : kTableMsgIds) ManageMsg::Get()->removeMsgsWithId(id);
}
