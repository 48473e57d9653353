/*
 * Tells whether the player was following a friend, and replaces the current scene with the table
 * to return to.
 */
#include "scenes/lobby/GameResume.h"

#include "bridge/BaseGame.h"
#include "net/models/GameInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/table/SingleGameScene.h"
#include "ui/Routes.h"

using namespace engine;

namespace resume {

bool isFollowing() {
    // Both 0 and kNoUin stand for following nobody.
    const uint32_t followed = GameInfoModel::Get()->followedUin;
    return followed != 0 && followed != GameInfoModel::kNoUin;
}

Scene* openTable(ZoneId zone, int contestId) {
    if (zone == ZONE_CONTEST) return Routes::get().resumeContestTable(contestId);
    auto* table = SingleGameScene::create();
    if (!table) return nullptr;
    // The table learns its zone before it becomes the running scene.
    table->setCurGameState(zone);
    Director::getInstance().replaceScene(table);
    return table;
}

void watchAgain(ZoneId zone) {
    BaseGame::zoneID = zone;
    MsgSDK::Get()->requestReplay(zone);
    Director::getInstance().replaceScene(SingleGameScene::create());
}

}  // namespace resume
