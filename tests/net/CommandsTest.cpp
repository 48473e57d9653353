// Every request and answer, as bytes written out by hand: the game must speak to servers that share no code
// with it.

#include <functional>

#include "net/models/FriendsInfoModel.h"
#include "net/models/GameInfoModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/RankRangeModel.h"
#include "support/SessionTest.h"

using namespace std::string_literals;
using namespace TarenCommProto;
using namespace TarenZoneProto;

namespace {

using CommandsTest = SessionTest;

// The fields of nested structures, each with only what it requires.
const std::string kUser = "0007 160161 2001 3002";  // uin 7, "a", platforms 1 and 2
// The marks 0a and 0b open and close the nested kUser, so a change to kUser changes the bodies
// built from it as well.
const std::string kPlayer = "0a" + kUser + "0b 160162 2600 3c 4c 5c 6c 7c";
const std::string kContest = "0009 1002 2600 3c 4c 5600";
const std::string kRound = "0c 1c 2c 3003 4c 5c 6c 7c";
const std::string kRanking = "09 0001 0a 0a" + kUser + "0b 1c 2c 3600 0b";

// Each case pairs a call with the command number and body it must send. Arguments can be traced
// into the bytes: requestGetFriends(FRIENDS_TYPE_ALL, 20, 40) ends in 14 and 28, which are 20 and
// 40 in hexadecimal.
TEST_F(CommandsTest, RequestsAreWrittenAsTheServerReadsThem) {
    logIn();
    // The deployment's password shows up in just one body below: requestReplay(5) sends it as
    // 027077, its length 2 and the letters "pw". requestReplay(1) and requestSitTable send an
    // empty password, and requestCreateTable sends the one it was given.
    Deployment::get().tablePassword = "pw";
    // Looking on from seat 101, over the shoulder of the friend in seat 2 of room 3, table 4.
    GameInfoModel::Get()->followedUin = 7;
    // Later requests take their place from this answer, not from arguments: requestLeaveTable
    // sends room 3 and table 4, and requestSendGameMsg adds seat 2, the friend's, rather than the
    // viewer's own 101. followedUin is set first so that the answer can be matched with the player
    // whose uin is 7.
    GameInfoModel::Get()->onResponseSitDown({.nRoomID = 3,
                                             .nTableID = 4,
                                             .nSeatID = 101,
                                             .nMode = SIT_MODE_JOIN,
                                             .vecPlayerInfos = {{.tUserID = {.uUin = 7}, .nSeatID = 2}}});
    // Sitting down posts a message of its own. It is dropped here so that the check after the loop
    // sees just what the requests post.
    takePosted();
    const TUserID user{.uUin = 7, .sOpenID = "a", .iOpenPlatType = 1, .iMobilePlatType = 2};
    // The first byte, 12, is sent twice: alone as the first field (0c) and again at the head of
    // the payload. 0xFF shows that a byte above 127 passes unchanged.
    const std::vector<uint8_t> play{12, 0xFF};

    // The lambdas run in the loop below, one after another, on the session and table prepared
    // above. For requestJoinTable the first argument also picks the mode: 1 gives 4004 and 2 gives
    // 4005.
    const std::tuple<std::function<void()>, int, std::string> cases[] = {
        {[&] { sdk.requestRefreshToken("t"); }, 85022, "060174"},
        {[&] { sdk.requestGetRelation(7, 1, "a"); }, 85019, "0007 160161 2001"},
        {[&] { sdk.requestGetFriends(FRIENDS_TYPE_ALL, 20, 40); }, 85008, "0c 1014 2028"},
        {[&] { sdk.requestGetFriendsChessRank(20, 40); }, 85009,
         "0001 1014 2028 39 0002 0a 0001 1c 0b 0a 0003 1c 0b 49 0001 0a 0001 1c 2c 0b"},
        {[&] { sdk.requestGetFriendsPVELevelInfo(20, 40); }, 85009,
         "0001 1014 2028 39 0001 0a 0001 1003 0b 49 0001 0a 0003 1c 2002 0b"},
        {[&] { sdk.requesetAddFollow(user); }, 85011, "0a" + kUser + "0b"},
        {[&] { sdk.requesetUnFollow(user); }, 85012, "0a" + kUser + "0b"},
        {[&] { sdk.requesetBlockFollow(user); }, 85014, "0a" + kUser + "0b"},
        {[&] { sdk.requesetUnBlockFollow(user); }, 85015, "0a" + kUser + "0b"},
        {[&] { sdk.requestEnterPVE(); }, 85016, "0c"},
        {[&] { sdk.requestLeavePVE(); }, 85017, "0c"},
        {[&] { sdk.requestMatchList(); }, 85023, "0c"},
        {[&] { sdk.requestMatchDetail(9); }, 85024, "0009"},
        {[&] { sdk.requestMatchRank(9); }, 85025, "0009"},
        {[&] { sdk.requestSignup(9); }, 85026, "0009"},
        {[&] { sdk.requestUndoSignup(9); }, 85027, "0009"},
        {[&] { sdk.requestMyResultList(); }, 85029, "0c"},
        {[&] { sdk.requestRanktList(6); }, 85033, "0006"},
        {[&] { sdk.requestRefreshSignNum(9); }, 85034, "0009"},
        {[&] { sdk.requestSitTable(1); }, 86001, "0001 1c 2c 3c 4001 5600 6600 7a 0c 1c 0b"},
        {[&] { sdk.requestCreateTable(4, "x"); }, 86001, "0004 1c 2c 3c 4001 5600 660178 7a 0c 1c 0b"},
        {[&] { sdk.requestReplay(1); }, 86001, "0001 1c 2c 3c 4002 5600 6600 7a 0c 1c 0b"},
        {[&] { sdk.requestReplay(5); }, 86001, "0005 1c 2c 3c 4002 5600 66027077 7a 0c 1c 0b"},
        {[&] { sdk.requestChangeTable(1); }, 86001, "0001 1c 2c 3c 4003 5600 6600 7a 0c 1c 0b"},
        {[&] { sdk.requestSitTableWithID(2, 5, 6, "x", 1, 7); }, 86001,
         "0002 1005 2006 3c 4004 5600 660178 7a 0007 1001 0b"},
        {[&] { sdk.requestJoinTable(1, 5, 6, 1, 7); }, 86001,
         "0001 1005 2006 3c 4004 5600 6600 7a 0007 1001 0b"},
        {[&] { sdk.requestJoinTable(2, 5, 6, 1, 7); }, 86001,
         "0002 1005 2006 3c 4005 5600 6600 7a 0007 1001 0b"},
        {[&] { sdk.requestStartGame(); }, 86003, "0c"},
        {[&] { sdk.requestSendGameMsg(play); }, 86004, "000c 1003 2004 3002 4d 00 0002 0cff"},
        {[&] { sdk.requestTalkOnTable("a", ""); }, 86007, "060161 1600"},
        {[&] { sdk.requestLeaveTable(); }, 86002, "0003 1004"},
    };
    for (const auto& [request, cmd, body] : cases) {
        request();
        // Packages are read in the order the requests ran, so a request that sent two would upset
        // the comparisons after it.
        const TPackage package = server.awaitPackage();
        EXPECT_EQ(package.stMsg.stHead.iCmd, cmd);
        EXPECT_EQ(package.iFlags, 1) << cmd;
        EXPECT_EQ(bodyOf(package), fromHex(body)) << cmd;
    }
    // The whole run posts one message, and it names the viewer's own seat 101, although the play
    // went out under seat 2.
    EXPECT_EQ(takePosted(), (PostedMsgs{{MSG_PLAYER_LEFT, 101}}));
}

// An empty list of messages means that a refused answer is dropped, as for 85005, 85008 and 85019
// with result 1. 85012 with result 1 still posts, since its message carries the result.
TEST_F(CommandsTest, AnswersAndPushesBecomeAppMessages) {
    logIn();
    // The zero byte at the end is part of the text, so the s suffix is needed: a plain literal
    // would stop before it. The parts are the uin and two platforms of kUser, without its "a".
    const std::string followed = "7|1|2\0"s;
    const std::string relation = "1007 2001 3a 0c 1001 2c 3001 4c 0b";
    const std::string aFriend = "0007 1600 2c 3600 4600 5a 0a 0001 1c 0b 1a 0002 1c 2c 3c 4c 0b 0b 6c";
    const std::string figures = "0a" + kPlayer + "0b 1c 2c 3c 4c 5c 6c 7c 8c 9c";
    const std::string detail = "0a" + kContest + "0b 1a 0600 1600 0b 29 0001 0a" + kRound + "0b 3a" +
                               kRanking + "0b 4a" + figures + "0b 5008";

    // In 0101f8 the result is 0x01f8, posted as 504. The length 0018 in 86006 counts the 24 bytes
    // after it, 9 of them from kUser, so it must be changed along with kUser. The text expected
    // for 86007 is split in two because "\x01a" would be read as the single byte 0x1a.
    const std::tuple<int, std::string, PostedMsgs> cases[] = {
        {85002, "0005", {{1337, 5}}},
        {85003, "0005", {{1313, 5}}},
        {85004, "0001", {{1312, 1}}},
        {85004, "0002 16026162", {{1312, 2, "ab"}}},
        {85005, "0c 1a" + kPlayer + "0b", {{1321}}},
        {85005, "0001 1a" + kPlayer + "0b", {}},
        {85006, "0001 19 0001 0a 0001 1600 2c 0b", {{1323}}},
        {85008, "0c 1c 2c 3c 4001 59 0001 0a" + aFriend + "0b", {{1325}}},
        {85008, "0001 1c 2c 3c 4c 590c", {}},
        {85011, "0c 1a" + kUser + "0b", {{1328, 0, followed}}},
        {85012, "0001 1a" + kUser + "0b", {{1329, 1, followed}}},
        {85014, "0c 1a" + kUser + "0b", {{1330, 0, followed}}},
        {85015, "0c 1a" + kUser + "0b", {{1331, 0, followed}}},
        {85019, "0c" + relation, {{1334}}},
        {85019, "0001" + relation, {}},
        {85023, "0c 19 0001 0a" + kContest + "0b", {{1450}}},
        {85024, "0c 1a" + detail + "0b", {{1451}}},
        {85025, "0c 1a" + kRanking + "0b", {{1452}}},
        {85026, "0005", {{1453, 5}}},
        {85027, "0005", {{1455}}},
        {85028, "0a 0c 0b", {{1456}}},
        {85029, "0c 19 0001 0a" + kRound + "0b", {{1457}}},
        {85030, "0a" + kRound + "0b", {{1458}}},
        {85031, "0c", {{1459}}},
        {85032, "0c 1c", {{1460}}},
        {85033, "0c 19 0001 0a 0600 19 0001 0a 0a" + kUser + "0b 1600 2c 0b 0b 2006", {{1461}}},
        {85034, "0c 1a 0008 0b", {{1462}}},
        {86001, "0101f8 1c 2c 3c 4c 5600 6001 790c", {{3, 504}}},
        {86001, "0c 1001 2c 3c 4002 5600 6001 79 0001 0a" + kPlayer + "0b", {{3, 0}}},
        {86003, "0005", {{1203, 5}}},
        {86005, "0003 1c 2c 4d 00 0002 0eff", {{1302, 3, "\x0e\xff"}}},
        {86006,
         "0c 1c 2c 3001 4d 00 0018 0a 0a" + kUser + "0b 160162 2600 3c 4c 5c 6c 7c 0b 1c",
         {{1200, 7, "b"}}},
        {86007,
         "0c 160161",
         {{1332, kUin,
           "\x0c\x16\x01"
           "a"}}},
    };
    for (const auto& [cmd, body, posted] : cases) {
        server.push({.iCmd = SvrCmdId(cmd)}, fromHex(body));
        EXPECT_EQ(deliver(), posted) << cmd << ": " << body;
    }
    // As a notice the same text message is passed on undecoded, with 0 where the answer above has
    // kUin.
    server.push({.iType = MSG_TYPE_NOTIFY, .iCmd = SVRCMD_TALK_ON_TABLE}, {'x'});
    EXPECT_EQ(deliver(), (PostedMsgs{{1332, 0, "x"}}));

    // What was left out has its default.
    const auto& contest = MatchInfoModel::Get()->getDetail().stDetailInfo;
    // No field of kContest holds 8, so the count reaches the stored contest from bytes outside it.
    EXPECT_EQ(std::tie(contest.iSignNum, contest.bSignedUp), std::tuple(8, true));
    EXPECT_TRUE(FriendsInfoModel::Get()->getFriendsInfo().vecFriends.at(0).bFriendFlag7);
}

// A page that starts at 0 replaces the list and a later one is appended, so the sizes go 1, 2, 1.
// Each page brings the same uin 5, which shows that appending does not remove duplicates.
TEST_F(CommandsTest, TheFirstPageOfFriendsStartsTheListAndTheRankRangesReachTheirModel) {
    logIn();
    for (const auto& [start, size] : {std::pair{0, 1}, {20, 2}, {0, 1}}) {
        server.push(SVRCMD_GET_FRIENDS, TResponseFriends{.iStartIndex = start, .vecFriends = {{.uUin = 5}}});
        deliver();
        EXPECT_THAT(FriendsInfoModel::Get()->getFriendsInfo().vecFriends, testing::SizeIs(size));
    }

    server.push(SVRCMD_RESOURCE,
                TResponseResource{.sFileName = "RankRanged.ini",
                                  .sContent = "<R><Main>RangeNum=1\n</Main>"
                                              "<Ranged0>Low=0\nHigh=100\nNum=10\n</Ranged0></R>"});
    deliver();
    EXPECT_EQ(RankRangeModel::Get()->getRankRange(50), "50.00%");
}

}  // namespace
