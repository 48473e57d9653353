/*
 * Answers questions about the table and makes the small changes to it. It draws on three separate
 * stores: the last sit-down answer, the map from seats to uins, and the players of the running
 * board. Removing a seated player here changes only the first. The own player is found by
 * LoginModel's uin.
 */
#include "net/models/GameInfoModel.h"

#include "core/Deployment.h"
#include "net/IAccount.h"
#include "net/models/InviteModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerList.h"

using namespace TarenCommProto;

namespace {

// Returned by value when a look-up among the running board's players fails, so callers test the
// uin or the seat, not a pointer.
TPlayerInfo nobody() {
    TPlayerInfo player;
    player.tUserID.uUin = GameInfoModel::kNoUin;
    player.nSeatID = kNoSeat;
    return player;
}

int invitePlatformOf(LoginType login) {
    if (login == LOGIN_TYPE_NQ) return OPEN_PLAT_NQ;
    return login == LOGIN_TYPE_PIM ? OPEN_PLAT_PIM : Invitation::kMissing;
}

}  // namespace

// The seat map, the watched seat and the kicked player outlive this; startAfresh replaces them as
// well.
void GameInfoModel::clearAllInfo() {
    m_table.resetDefautlt();
    m_playingPlayers.clear();
}

int GameInfoModel::getReferenceSeat() const {
    return isViewerSeat(getMySeat()) ? m_watchedSeat : getMySeat();
}

ViewId GameInfoModel::switchSeatidtoViewid(int seat) const {
    // Unsigned, so that no pair of numbers overflows or leaves a negative remainder.
    const unsigned distance = static_cast<unsigned>(seat) - static_cast<unsigned>(getReferenceSeat());
    // Counts the seats on from the reference, which is itself view 0. With reference 3, seat 1
    // gives 2^32 - 2, whose remainder by 4 is 2. The wrap does no harm, because 4 divides 2^32.
    return static_cast<ViewId>(distance % kSeatCount);
}

SeatId GameInfoModel::getSeatidBuUserid(uint32_t uin) const {
    for (const SeatId seat : kSeats) {
        // Empty seats hold kNoUin, so without the first test a search for nobody would return an
        // empty seat.
        if (uin != kNoUin && m_uinBySeat[seat] == uin) return seat;
    }
    return kNoSeat;
}

const TPlayerInfo* GameInfoModel::getPlayerInfo(uint32_t uin) const {
    return playerList::find(m_table.vecPlayerInfos, uin);
}

const TPlayerInfo* GameInfoModel::getMyPlayerInfo() const {
    return getPlayerInfo(LoginModel::Get()->getUin());
}

const TPlayerInfo* GameInfoModel::getOtherPlayerInfo() const {
    for (const TPlayerInfo& player : m_table.vecPlayerInfos) {
        if (!LoginModel::Get()->isMe(player.tUserID.uUin)) return &player;
    }
    return nullptr;
}

uint32_t GameInfoModel::getOtherUin() const {
    const TPlayerInfo* other = getOtherPlayerInfo();
    return other ? other->tUserID.uUin : 0;
}

void GameInfoModel::removePlayerbyUin(uint32_t uin) {
    playerList::remove(m_table.vecPlayerInfos, uin);
}

const TPlayerInfo* GameInfoModel::getViewerInfo(uint32_t uin) const {
    return playerList::find(m_table.vecViewerInfos, uin);
}

void GameInfoModel::removeViewerbyUin(uint32_t uin) {
    playerList::remove(m_table.vecViewerInfos, uin);
}

bool GameInfoModel::isInGame() const {
    // Viewers are kept in another list, so looking on does not count as playing.
    const TPlayerInfo* me = getMyPlayerInfo();
    return me && me->ePlayerStatus == PLAYER_STATUS_PLAYING;
}

void GameInfoModel::setCurrentStatus(E_PLAYER_STATUS status) {
    for (TPlayerInfo& player : m_table.vecPlayerInfos) player.ePlayerStatus = status;
}

void GameInfoModel::setMyReady() {
    setStatus(LoginModel::Get()->getUin(), PLAYER_STATUS_READY);
}

void GameInfoModel::setMyOffline() {
    setStatus(LoginModel::Get()->getUin(), PLAYER_STATUS_OFFLINE);
}

void GameInfoModel::setStatus(uint32_t uin, E_PLAYER_STATUS status) {
    if (TPlayerInfo* player = playerList::find(m_table.vecPlayerInfos, uin)) player->ePlayerStatus = status;
}

void GameInfoModel::AddPlayingPlayer(const TPlayerInfo& player) {
    // With this check and the overwriting below, the list holds at most four entries. A player who
    // takes over seat 2 replaces the one remembered there.
    if (!isSeat(player.nSeatID)) return;
    for (TPlayerInfo& playing : m_playingPlayers) {
        if (playing.nSeatID != player.nSeatID) continue;
        playing = player;
        return;
    }
    m_playingPlayers.push_back(player);
}

TPlayerInfo GameInfoModel::getPlayingPlayerInfoByseatid(int seat) const {
    for (const TPlayerInfo& player : m_playingPlayers) {
        if (player.nSeatID == seat) return player;
    }
    return nobody();
}

TPlayerInfo GameInfoModel::getPlayingPlayerInfo(uint32_t uin) const {
    const TPlayerInfo* player = playerList::find(m_playingPlayers, uin);
    return player ? *player : nobody();
}

const std::string& GameInfoModel::INVITE_PASSWORD() {
    return Deployment::get().tablePassword;
}

std::string GameInfoModel::genInviteJoinString() const {
    // The area, room and table come from the stored sit-down answer, so they are mere defaults
    // until one has been accepted.
    return InviteModel::genInviteInfo(LoginModel::Get()->getUin(),
                                      invitePlatformOf(IAccount::get().getLoginType()), m_table.nAreaID,
                                      m_table.nRoomID, INVITE_PASSWORD(), m_table.nTableID);
}
