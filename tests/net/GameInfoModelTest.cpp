#include <gmock/gmock.h>

#include <climits>

#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerList.h"
#include "support/PostedMsgs.h"

using namespace TarenCommProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// This uin fits in 32 bits only without a sign, so a passage through a signed int would show.
constexpr uint32_t kMe = 4'000'000'000;
constexpr uint32_t kAnn = 11;
constexpr uint32_t kBob = 12;
constexpr uint32_t kViewer = 13;
constexpr uint32_t kStranger = 14;

std::string nameOf(uint32_t uin) {
    return "牌友" + std::to_string(uin);
}

TPlayerInfo player(uint32_t uin, int seat) {
    TPlayerInfo info;
    info.tUserID.uUin = uin;
    info.sName = nameOf(uin);
    info.nSeatID = seat;
    return info;
}

std::vector<uint32_t> uinsOf(const GameInfoModel::Players& players) {
    std::vector<uint32_t> uins;
    for (const TPlayerInfo& info : players) uins.push_back(info.tUserID.uUin);
    return uins;
}

/// I sit in seat 2, Ann in seat 1, and somebody looks on.
class GameInfoModelTest : public testing::Test {
protected:
    // The uin has to be set before the sit-down answer is handled, because the model finds me in
    // the lists by it.
    GameInfoModelTest() {
        LoginModel::Get()->setUin(kMe);
        answer.nRoomID = 5;
        answer.nSeatID = 2;
        answer.vecPlayerInfos = {player(kMe, 2), player(kAnn, 1)};
        answer.vecViewerInfos = {player(kViewer, 101)};
        sitDown();
    }

    PostedMsgs sitDown() {
        table.onResponseSitDown(answer);
        return takePosted();
    }

    // Turns me from a player into a viewer in seat 100 who follows Ann in seat 1. The sit-down
    // messages are thrown away, so a test sees just what comes after. The changed answer stays in
    // the fixture for later calls of sitDown().
    void watchAnn(E_SIT_MODE mode = SIT_MODE_JOIN) {
        table.followedUin = kAnn;
        answer.nMode = mode;
        answer.nSeatID = 100;
        answer.vecPlayerInfos = {player(kBob, 0), player(kAnn, 1)};
        answer.vecViewerInfos = {player(kMe, 100), player(kViewer, 101)};
        sitDown();
    }

    // A payload that cannot be decoded throws out of onRoomEvent, and then takePosted() is not
    // reached.
    PostedMsgs roomEvent(E_ROOM_EVENT type, int seat, kesh::Bytes payload) {
        TRoomEvent event;
        event.nEventType = type;
        event.nSeatID = static_cast<int16_t>(seat);
        event.vecPayload = std::move(payload);
        table.onRoomEvent(event);
        return takePosted();
    }

    PostedMsgs join(const TPlayerInfo& who) {
        TNotifyPlayerAdd notice;
        notice.stPlayerInfo = who;
        return roomEvent(ROOM_EVENT_JOINED, who.nSeatID, kesh::encode(notice));
    }

    /// Any event but a join. Those that carry no reason skip it.
    PostedMsgs happen(E_ROOM_EVENT type, uint32_t uin, int seat, int reason = 0) {
        TNotifyPlayerRemoved notice;
        notice.nSeatID = static_cast<int16_t>(seat);
        notice.tUserID.uUin = uin;
        notice.iReason = reason;
        return roomEvent(type, seat, kesh::encode(notice));
    }

    E_PLAYER_STATUS statusOf(uint32_t uin) const { return table.getPlayerInfo(uin)->ePlayerStatus; }

    // Lists the view of seats 0, 1, 2 and 3 in that order, where view 0 is the bottom.
    std::vector<int> viewsOfTheSeats() const {
        std::vector<int> views;
        for (const SeatId seat : kSeats) views.push_back(table.switchSeatidtoViewid(seat));
        return views;
    }

    GameInfoModel table;
    TResponseSitDown answer;
};

}  // namespace

TEST_F(GameInfoModelTest, SittingDownPutsMeAtTheBottom) {
    EXPECT_THAT(sitDown(), ElementsAre(Posted{MSG_SIT_DOWN_RESULT, 0}));
    // Views count on from the reference seat, modulo 4: with me in seat 2, seat 0 gets (0 - 2 + 4)
    // % 4 = 2 and seat 3 gets 1.
    EXPECT_THAT(viewsOfTheSeats(), ElementsAre(2, 3, 0, 1));
    EXPECT_EQ(table.getMyPlayerInfo()->sName, nameOf(kMe));
    EXPECT_EQ(table.getOtherUin(), kAnn);
    EXPECT_EQ(table.getUseridBySeatid(1), kAnn);
    EXPECT_EQ(table.getUseridBySeatid(0), GameInfoModel::kNoUin);
    EXPECT_EQ(table.getSeatidBuUserid(kMe), 2);
    // The empty seats 0 and 3 must not be found as the place of a player without a uin.
    EXPECT_EQ(table.getSeatidBuUserid(GameInfoModel::kNoUin), kNoSeat);
}

// The model is first put in a state worth keeping, watching Ann in room 5. The refused answer
// names room 6, but room and reference seat stay as they were, and the result is posted as 504.
TEST_F(GameInfoModelTest, ARefusedSitDownEmptiesOnlyTheSeatMap) {
    watchAnn(SIT_MODE_JOIN_CONTEST);
    answer.iResultID = SVR_RESULT_TABLE_FULL;
    answer.nRoomID = 6;

    EXPECT_THAT(sitDown(), ElementsAre(Posted{MSG_SIT_DOWN_RESULT, 504}));
    EXPECT_EQ(table.getSeatidBuUserid(kAnn), kNoSeat);
    EXPECT_EQ(table.getRoomID(), 5);
    EXPECT_EQ(table.getReferenceSeat(), 1);
}

TEST_F(GameInfoModelTest, AViewerSeesTheTableFromTheFriendsSeatUntilTheyLeave) {
    watchAnn();
    EXPECT_THAT(viewsOfTheSeats(), ElementsAre(3, 0, 1, 2));

    happen(ROOM_EVENT_LEFT, kViewer, 101);
    EXPECT_EQ(table.getReferenceSeat(), 1) << "another viewer left";
    watchAnn(SIT_MODE_REPLAY);
    EXPECT_EQ(table.getReferenceSeat(), 1) << "back after a lost connection";
    happen(ROOM_EVENT_LEFT, kMe, 100);
    EXPECT_EQ(table.getReferenceSeat(), 100);
}

TEST_F(GameInfoModelTest, StandingUpAnnouncesTheReferenceSeatAndClearsNothing) {
    table.clearMyAllinfo();
    EXPECT_THAT(takePosted(), ElementsAre(Posted{MSG_PLAYER_LEFT, 2, nameOf(kMe)}));
    EXPECT_NE(table.getMyPlayerInfo(), nullptr);

    watchAnn();
    table.clearMyAllinfo();
    EXPECT_THAT(takePosted(), ElementsAre(Posted{MSG_PLAYER_LEFT, 100}));
    // The reference has gone from Ann's seat 1 back to my own 100, the same seat that was posted.
    EXPECT_EQ(table.getReferenceSeat(), 100);
}

TEST_F(GameInfoModelTest, AJoinAddsThePlayerOrTheViewerOnce) {
    // Bob joins twice, in seat 0 and then in seat 3. The second notice updates his entry instead
    // of adding another, and both lookups then give seat 3.
    join(player(kBob, 0));
    EXPECT_THAT(join(player(kBob, 3)), ElementsAre(Posted{MSG_PLAYER_SAT_DOWN, kBob, nameOf(kBob)}));
    EXPECT_THAT(uinsOf(table.getPlayerInfos()), ElementsAre(kMe, kAnn, kBob));
    EXPECT_EQ(table.getUseridBySeatid(3), kBob);
    EXPECT_EQ(table.getPlayerInfo(kBob)->nSeatID, 3);
    EXPECT_EQ(table.getPlayerAddInfo(kBob)->stPlayerInfo.nSeatID, 3);

    EXPECT_THAT(join(player(kStranger, 100)),
                ElementsAre(Posted{MSG_VIEWER_JOINED, kStranger, nameOf(kStranger)}));
    EXPECT_THAT(uinsOf(table.getViewerInfos()), ElementsAre(kViewer, kStranger));
}

// The number in a message depends on who left. An unknown player gives 0 and an unknown viewer the
// seat, while a known player gives the seat and a known viewer the uin, both with a name.
TEST_F(GameInfoModelTest, WhoLeavesIsTakenOffTheTable) {
    EXPECT_THAT(happen(ROOM_EVENT_LEFT, kStranger, 3), ElementsAre(Posted{MSG_PLAYER_LEFT, 0}));
    EXPECT_THAT(happen(ROOM_EVENT_LEFT, kStranger, 102), ElementsAre(Posted{MSG_VIEWER_LEFT, 102}));
    EXPECT_EQ(table.getKickedPlayerInfo(), nullptr);

    EXPECT_THAT(happen(ROOM_EVENT_LEFT, kViewer, 101),
                ElementsAre(Posted{MSG_VIEWER_LEFT, kViewer, nameOf(kViewer)}));
    EXPECT_THAT(table.getViewerInfos(), IsEmpty());
    EXPECT_THAT(happen(ROOM_EVENT_LEFT, kAnn, 1), ElementsAre(Posted{MSG_PLAYER_LEFT, 1, nameOf(kAnn)}));
    EXPECT_EQ(table.getOtherUin(), 0u);

    EXPECT_THAT(happen(ROOM_EVENT_LEFT, kMe, 2), ElementsAre(Posted{MSG_PLAYER_LEFT, 2, nameOf(kMe)}));
    EXPECT_THAT(table.getPlayerInfos(), IsEmpty());
    EXPECT_EQ(table.getRoomID(), 0);
    // My own leaving empties the table but neither replaces nor clears the record of Ann, who left
    // before me.
    EXPECT_EQ(table.getKickedPlayerInfo()->sName, nameOf(kAnn));
}

TEST_F(GameInfoModelTest, ARemovalCarriesItsReason) {
    // The four bytes differ, so a cut or reordered number would show. The message carries them in
    // the machine's own byte order.
    const int32_t reason = 0x01020304;
    const std::string bytes(reinterpret_cast<const char*>(&reason), sizeof reason);
    EXPECT_THAT(happen(ROOM_EVENT_REMOVED, kAnn, 1, reason),
                ElementsAre(Posted{MSG_PLAYER_KICKED, 1, bytes}));
    EXPECT_EQ(table.getPlayerInfo(kAnn), nullptr);
    EXPECT_EQ(table.getKickedPlayerInfo()->sName, nameOf(kAnn));

    // A removed viewer is announced like one who left, without the reason. The second time nobody
    // is found and nothing is posted, unlike for ROOM_EVENT_LEFT.
    EXPECT_THAT(happen(ROOM_EVENT_REMOVED, kViewer, 101),
                ElementsAre(Posted{MSG_VIEWER_LEFT, kViewer, nameOf(kViewer)}));
    EXPECT_THAT(happen(ROOM_EVENT_REMOVED, kViewer, 101), IsEmpty());
}

TEST_F(GameInfoModelTest, ReadyAndOfflineMarkTheRightPlayer) {
    // The ready notice has uin 0, so Ann is found by seat 1 alone.
    EXPECT_THAT(happen(ROOM_EVENT_READY, 0, 1), ElementsAre(Posted{MSG_PLAYER_READY, 1}));
    EXPECT_EQ(statusOf(kAnn), PLAYER_STATUS_READY);
    EXPECT_THAT(happen(ROOM_EVENT_OFFLINE, kAnn, 1), ElementsAre(Posted{MSG_PLAYER_OFFLINE, 1}));
    EXPECT_EQ(statusOf(kAnn), PLAYER_STATUS_OFFLINE);
    EXPECT_EQ(statusOf(kMe), PLAYER_STATUS_SEATED);

    table.setCurrentStatus(PLAYER_STATUS_PLAYING);
    EXPECT_TRUE(table.isInGame());
    // With uin 0 the message says 0, yet the status changes for me in seat 2. That also ends the
    // game, since isInGame() follows my status.
    EXPECT_THAT(happen(ROOM_EVENT_OFFLINE, 0, 2), ElementsAre(Posted{MSG_PLAYER_OFFLINE, 0}));
    EXPECT_EQ(statusOf(kMe), PLAYER_STATUS_OFFLINE);
    EXPECT_FALSE(table.isInGame());
}

TEST_F(GameInfoModelTest, OnlyAnAcceptedRequestMakesMeReady) {
    TResponseReady ready;
    ready.iResultID = 7;
    table.onResponseMyReady(ready);
    EXPECT_EQ(statusOf(kMe), PLAYER_STATUS_SEATED);

    // A default answer has result 0, which means accepted. Both answers are posted, but this one
    // alone changes the status.
    table.onResponseMyReady({});
    EXPECT_EQ(statusOf(kMe), PLAYER_STATUS_READY);
    EXPECT_THAT(takePosted(), ElementsAre(Posted{MSG_PLAYER_READY, 7}, Posted{MSG_PLAYER_READY, 0}));
}

TEST_F(GameInfoModelTest, ADamagedOrUnknownEventChangesNothing) {
    for (const auto type :
         {ROOM_EVENT_JOINED, ROOM_EVENT_LEFT, ROOM_EVENT_REMOVED, ROOM_EVENT_OFFLINE, ROOM_EVENT_READY}) {
        EXPECT_THROW(roomEvent(type, 1, {}), kesh::VyxDecodeException) << type;
    }
    // Unknown types are ignored without an exception. Had one of the failed events above posted
    // something, it would turn up here too.
    EXPECT_THAT(happen(static_cast<E_ROOM_EVENT>(5), kAnn, 1), IsEmpty());
    EXPECT_EQ(kesh::encode(table.getSitDownInfo()), kesh::encode(answer));
}

// These seats lie outside 0 to 3 but below 100, so they belong to neither a player nor a viewer.
TEST_F(GameInfoModelTest, SeatsThatDoNotExistAreHarmless) {
    for (const int seat : {-32768, -1, 4, 99}) {
        EXPECT_THAT(join(player(kBob, seat)), IsEmpty());
        happen(ROOM_EVENT_READY, kBob, seat);
        table.AddPlayer(seat, player(kBob, seat));
        table.AddPlayingPlayer(player(kBob, seat));
    }
    EXPECT_THAT(uinsOf(table.getPlayerInfos()), ElementsAre(kMe, kAnn));
    EXPECT_THAT(table.getplayingPlayerInfos(), IsEmpty());

    answer.nMode = SIT_MODE_JOIN;  // and the friend is not at the table
    answer.vecPlayerInfos = {player(kAnn, INT_MIN), player(kBob, 4)};
    for (const int16_t mine : {-32768, -1, 7, 100}) {
        answer.nSeatID = mine;
        sitDown();
        // A plain subtraction and remainder would not do: -5 - 100 = -105 leaves -1 when divided
        // by 4 in C++, and INT_MIN - 100 does not fit in an int.
        for (const int seat : {INT_MIN, -5, 0, 101, INT_MAX}) {
            EXPECT_TRUE(isSeat(table.switchSeatidtoViewid(seat))) << seat << " from " << mine;
        }
    }
}

TEST_F(GameInfoModelTest, EndlessArrivalsDoNotGrowTheLists) {
    // Odd uins go to seat 3 and even ones to seat 100, so each list is offered 500 newcomers.
    for (uint32_t uin = 1000; uin < 2000; ++uin) join(player(uin, uin % 2 ? 3 : 100));
    EXPECT_EQ(table.getPlayerInfos().size(), playerList::kMaxEntries);
    EXPECT_EQ(table.getViewerInfos().size(), playerList::kMaxEntries);
    EXPECT_EQ(table.getPlayerAddInfo(1000), nullptr);
}

// Players of the board are kept apart from those at the table. Ann replaces Bob in seat 1 and
// stays after leaving, and a failed lookup gives an entry with kNoSeat or kNoUin, not a null
// pointer.
TEST_F(GameInfoModelTest, TheBoardRemembersOnePlayerToASeatAfterTheyLeave) {
    table.AddPlayingPlayer(player(kBob, 1));
    table.AddPlayingPlayer(player(kAnn, 1));
    happen(ROOM_EVENT_LEFT, kAnn, 1);

    EXPECT_EQ(table.getPlayingPlayerInfoByseatid(1).sName, nameOf(kAnn));
    EXPECT_EQ(table.getPlayingPlayerInfo(kBob).nSeatID, kNoSeat);
    EXPECT_EQ(table.getPlayingPlayerInfoByseatid(0).tUserID.uUin, GameInfoModel::kNoUin);
}

TEST_F(GameInfoModelTest, AClearedTableTakesAGameAgainstTheComputer) {
    watchAnn();
    table.AddPlayingPlayer(player(kAnn, 1));
    table.clearAllInfo();
    table.AddPlayer(0, player(kMe, 0));

    EXPECT_THAT(takePosted(), ElementsAre(Posted{MSG_PLAYER_SAT_DOWN, kMe, nameOf(kMe)}));
    EXPECT_THAT(uinsOf(table.getPlayerInfos()), ElementsAre(kMe));
    EXPECT_THAT(table.getViewerInfos(), IsEmpty());
    EXPECT_THAT(table.getplayingPlayerInfos(), IsEmpty());
    EXPECT_THAT(viewsOfTheSeats(), ElementsAre(0, 1, 2, 3));
    // Taking a seat on the cleared table is enough to be in a game; no status was set by hand.
    EXPECT_TRUE(table.isInGame());
}
