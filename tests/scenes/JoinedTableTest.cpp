// The table of a friend whom the player joined from the lobby, which took the sit-down answer itself.

#include "scenes/OnlineTable.h"

namespace {

using JoinedTable = OnlineTable;

/// The commands sent until a marker request: what the scene asked of the server by itself.
std::vector<int> sentBefore(ScriptedServer& server, MsgSDK& sdk) {
    sdk.requestAreaList();
    std::vector<int> sent;
    for (;;) {
        const int command = server.awaitPackage().stMsg.stHead.iCmd;
        if (command == SVRCMD_AREA_LIST) return sent;
        sent.push_back(command);
    }
}

TEST_F(JoinedTable, TheSeatAsksNothingOfTheTableAndMayBeginEvenAtAFriendsTable) {
    const struct {
        ZoneId zone;
        bool joined;
        bool mayBegin;
    } cases[] = {
        {ZONE_ONLINE, true, true},
        {ZONE_FRIEND_10, true, true},
        // An ordinary table at a friend's zone has no begin button: its players sit ready.
        {ZONE_FRIEND_10, false, false},
    };
    for (const auto& [zone, joined, mayBegin] : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << zone << (joined ? ", joined" : ""));
        BaseGame::zoneID = zone;
        TarenZoneProto::TResponseSitDown table = fullTable();
        table.nAreaID = zone;
        for (TPlayerInfo& player : table.vecPlayerInfos)
            player.ePlayerStatus = TarenCommProto::PLAYER_STATUS_SEATED;
        answer(SVRCMD_SIT_DOWN, table);
        sentBefore(server, sdk);

        SingleGameScene* scene = SingleGameScene::create();
        ASSERT_TRUE(scene);
        if (joined) scene->setJoinedFriend();
        director.replaceScene(scene);
        runFrame();
        settle();
        EXPECT_EQ(offers("Button_begin"), mayBegin);
        EXPECT_FALSE(reads("正在进桌，请稍后..."));
        EXPECT_EQ(GameInfoModel::Get()->followedUin, 0U);
        if (joined) {
            EXPECT_THAT(sentBefore(server, sdk), testing::Not(testing::Contains(SVRCMD_PLAY)));
        }
    }
}

}  // namespace
