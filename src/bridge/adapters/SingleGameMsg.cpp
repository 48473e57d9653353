/*
 * Joins the scene to a table server in the same process: send calls the server directly, and its
 * answers come back through onServerMessage while the scene's own request is still on the stack.
 */
#include "bridge/adapters/SingleGameMsg.h"

#include "bridge/BaseGame.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"

SingleGameMsg::SingleGameMsg(BaseGame* scene) : IGameMsg(scene, Source::InApp), m_zone(BaseGame::zoneID) {
    // Opened before the server exists, so that the players it seats are added to this adapter's
    // table.
    GameInfoModel::Get()->openLocalTable(this);
    m_server.emplace(static_cast<IGameServerOwner*>(this));  // last, since it seats the players at once
}

SingleGameMsg::~SingleGameMsg() {
    // If a newer adapter has opened its own table by now, that one must stay open.
    if (holdsTable()) GameInfoModel::Get()->closeLocalTable();
}

bool SingleGameMsg::holdsTable() const {
    return GameInfoModel::Get()->isLocalTableOf(this);
}

void SingleGameMsg::send(GameBytesView request) {
    // The first byte is read as the message id, so a request must not be empty.
    m_server->onGameMessage(request.front(), GameServerSink::kUserSeat, request);
}

// Scenes look for the user under the login's uin. The own record may be empty, or cached from another run.
GsPlayerInfo SingleGameMsg::getUser() const {
    const auto& me = PlayerInfoModel::Get()->getMyInfo();
    return {.uin = LoginModel::Get()->getUin(), .name = me.sName, .headUrl = me.sHeadUrl, .sex = me.iSex};
}

void SingleGameMsg::onPlayerSeated(const GsPlayerInfo& player) {
    TarenCommProto::TPlayerInfo record;
    // The user's record starts from the full profile and a computer player's from an empty one;
    // the fields below are then set for both.
    if (!GameServerSink::isAi(player.seat)) record = PlayerInfoModel::Get()->getMyInfo();
    record.tUserID.uUin = player.uin;
    record.sName = player.name;
    record.sHeadUrl = player.headUrl;
    record.iSex = player.sex;
    record.nSeatID = player.seat;
    GameInfoModel::Get()->AddPlayer(player.seat, record);
}

void SingleGameMsg::onServerMessage(GameBytesView message) {
    if (holdsTable()) executeGameMsg(message);
}
