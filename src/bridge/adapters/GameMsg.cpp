/*
 * Passes an online table's requests on to MsgSDK, after the constructor has closed any local table
 * in GameInfoModel.
 */
#include "bridge/adapters/GameMsg.h"

#include "net/models/GameInfoModel.h"
#include "net/session/MsgSDK.h"

GameMsg::GameMsg(BaseGame* scene) : IGameMsg(scene, Source::Online) {
    GameInfoModel::Get()->closeLocalTable();
}

void GameMsg::gameBegin() {
    MsgSDK::Get()->requestStartGame();
}

void GameMsg::send(GameBytesView request) {
    MsgSDK::Get()->requestSendGameMsg(request);
}
