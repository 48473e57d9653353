/*
 * Checks what the models keep in memory and what they leave in the settings for the next run. A
 * second instance of a model plays that next run: it shares no members with the first, so what it
 * knows came through the store. The uin set in LoginModel decides which player record counts as
 * one's own and is cached. The friends list is tested by itself, in memory.
 */
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SettingsStore.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "support/EngineTest.h"
#include "support/PostedMsgs.h"

using engine::SettingsStore;
using TarenCommProto::TPlayerInfo;
using testing::ElementsAre;

namespace {

class PlayerInfoModelTest : public EngineTest {
protected:
    PlayerInfoModelTest() {
        // Too large for a signed 32-bit number, as the points below are too low for one. The name
        // and the ampersand in the address must also survive the settings file.
        me.tUserID.uUin = 4'000'000'000;
        me.sName = "朵朵";
        me.sHeadUrl = "http://heads.example/1?a&b";
        me.lPoints = -5'000'000'000;
        me.iWinCount = 3;
        me.iLoseCount = 2;
        me.iEqualCount = 1;
        LoginModel::Get()->setUin(me.tUserID.uUin);
    }

    static TPlayerInfo cached() {
        PlayerInfoModel nextRun;
        nextRun.loadPlayerInfoData();
        return nextRun.getMyInfo();
    }

    // Reads the file itself, so that a value held just in the store's memory would not pass.
    static std::string onDisk(const std::string& key) {
        const std::string file = engine::files::writablePath() + SettingsStore::kFileName;
        return engine::readPropertyList(file).entries[key].asString();
    }

    PlayerInfoModel model;
    TPlayerInfo me;
};

using LoginModelTest = EngineTest;

}  // namespace

TEST_F(PlayerInfoModelTest, CachesMyRecordAndNobodyElses) {
    TPlayerInfo other;
    other.tUserID.uUin = 11;
    model.setPlayerInfoData(&me);
    model.setPlayerInfoData(&other);
    model.setPlayerInfoData(nullptr);

    // Three calls, two messages: the null record is ignored without a post.
    EXPECT_THAT(takePosted(), ElementsAre(Posted{MSG_PLAYER_INFO_UPDATED}, Posted{MSG_PLAYER_INFO_UPDATED}));
    EXPECT_EQ(model.getOtherInfo().tUserID.uUin, 11u);
    // Comparing the encoded forms covers all encoded fields at once. The other player's record
    // came later and must not have replaced this one.
    EXPECT_EQ(kesh::encode(cached()), kesh::encode(me));
    EXPECT_EQ(onDisk("uin"), "4000000000");
    EXPECT_EQ(onDisk("points"), "-5000000000");

    model.clearPlayerInfoData();
    EXPECT_EQ(model.getOtherInfo().tUserID.uUin, 0u);
    EXPECT_EQ(kesh::encode(cached()), kesh::encode(TPlayerInfo{}));
}

TEST_F(PlayerInfoModelTest, TheStageGamesLevelOnlyRisesAndPointsDoNotWrap) {
    me.tUserID.iOpenPlatType = 1;
    model.setPlayerInfoData(&me);
    model.updateCurrentPveLevel(5);
    model.updateCurrentPveLevel(3);
    // The key carries the uin and the platform type, so each account has its own level. The 3
    // after the 5 changed nothing.
    EXPECT_EQ(onDisk("4000000000|1|PVE_CURRENT_LEVEL"), "5");

    // -5,000,000,000 + 4,999,999,999 = -1. Adding INT64_MIN to that would overflow, and the sum
    // stops at INT64_MIN instead.
    model.updateMyScore(5'000'000'000 - 1);
    EXPECT_EQ(model.getMyInfo().lPoints, -1);
    model.updateMyScore(INT64_MIN);
    EXPECT_EQ(model.getMyInfo().lPoints, INT64_MIN);
}

TEST_F(LoginModelTest, CountsFailedLoginsAcrossRuns) {
    // Stands for two failures in an earlier run, so the next one is the third.
    SettingsStore::setInt("logincount", 2);
    LoginModel login;
    login.setLoginCount();
    EXPECT_EQ(LoginModel().getLoginCount(), 3);

    login.reSetLoginCount();
    EXPECT_EQ(login.getLoginCount(), 0);

    // A success ends the count that the model holds as well.
    login.setLoginCount();
    // Had this cleared the store alone, the count still held in the model would make the next
    // failure the second.
    login.reSetLoginCount();
    login.setLoginCount();
    EXPECT_EQ(LoginModel().getLoginCount(), 1);
}

TEST(FriendsInfoModel, GathersPagesUnderTheFirstOnesFiguresUpToALimit) {
    const auto page = [](int start, std::size_t count) {
        TarenZoneProto::TResponseFriends answer;
        answer.iStartIndex = start;
        answer.vecFriends.resize(count);
        // Marks the first friend of each page: the page from 20 on begins with uin 120, which must
        // land at index 20 of the joined list.
        answer.vecFriends.front().uUin = 100 + start;
        return answer;
    };
    FriendsInfoModel model;
    model.setFriendsInfo(page(0, 20));
    model.setFriendsInfo(page(20, 5));
    EXPECT_EQ(model.getFriendsInfo().iStartIndex, 0);
    EXPECT_EQ(model.GetFriendInfoByUin(120), &model.getFriendsInfo().vecFriends.at(20));

    // 25 friends are there already, so this page goes over the limit and is cut. Clearing
    // afterwards makes the next page the first again, and its start index 40 is taken.
    model.setFriendsInfo(page(25, FriendsInfoModel::kMaxFriends));
    EXPECT_EQ(model.getFriendsInfo().vecFriends.size(), FriendsInfoModel::kMaxFriends);

    model.clearFriendsInfo();
    model.setFriendsInfo(page(40, 1));
    EXPECT_EQ(model.getFriendsInfo().iStartIndex, 40);
    EXPECT_EQ(model.GetFriendInfoByUin(120), nullptr);
}
