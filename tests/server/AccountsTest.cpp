// The accounts that the practice server keeps in its data folder.

#include <fstream>

#include "server/ServerTest.h"

using namespace TarenZoneProto;

namespace {

using ServerAccountsTest = ServerTest;

TEST_F(ServerAccountsTest, AccountsSurviveARestart) {
    uint32_t uins[2];
    for (const int n : {5, 6}) {
        RawClient client(server->port());
        const TResponseLogin answer = logIn(client, n);
        ASSERT_EQ(answer.iResultID, SVR_RESULT_OK);
        EXPECT_TRUE(answer.bLoginFlag12);
        // Players 5 and 6 go to places 0 and 1.
        uins[n - 5] = answer.uUin;
    }
    EXPECT_NE(uins[0], uins[1]);

    restart();
    ASSERT_EQ(logIn(6), SVR_RESULT_OK);
    EXPECT_EQ(LoginModel::Get()->getUin(), uins[1]);
    // The account was made before the restart, so this login must find it instead of making a new
    // one.
    EXPECT_FALSE(LoginModel::Get()->isFirstLogin);

    RawClient client(server->port());
    const TResponseLogin fresh = logIn(client, 9);
    EXPECT_TRUE(fresh.bLoginFlag12);
    // The new id lies above those given before the restart, so no old account's id is given out
    // twice.
    EXPECT_GT(fresh.uUin, uins[1]);

    // Another's profile, by the user id that was given before the restart.
    client.request(SVRCMD_USER_INFO, TRequestUserInfo{.uUin = uins[0]});
    const auto profile = awaitPackage(client);
    ASSERT_TRUE(profile);
    const auto answer = kesh::decode<TResponseUserInfo>(profile->stMsg.vecBody);
    EXPECT_EQ(answer.iResultID, SVR_RESULT_OK);
    EXPECT_EQ(answer.stPlayerInfo.sName, "牌友5");
    EXPECT_EQ(answer.stPlayerInfo.tUserID.sOpenID, "player-5");
}

// The second server must fail while the first holds the folder. The restart then shows that a
// stopped server gives the folder back.
TEST_F(ServerAccountsTest, ADataFolderServesOneServerAtATime) {
    EXPECT_THROW(practice::PracticeServer({.dataFolder = data.path()}), std::runtime_error);
    restart();
    RawClient client(server->port());
    EXPECT_EQ(logIn(client, 5).iResultID, SVR_RESULT_OK);
}

TEST_F(ServerAccountsTest, ADamagedFileStopsTheServerAndIsLeftAsItIs) {
    RawClient client(server->port());
    ASSERT_EQ(logIn(client, 5).iResultID, SVR_RESULT_OK);
    // Stops the server first; otherwise start() would throw because the folder is in use, whatever
    // the file holds.
    server.reset();

    const std::string file = data.path() + "accounts.json";
    // JSON that is cut off, an array where an object belongs, and an object without its accounts.
    for (const std::string damage : {"{\"accounts\": [", "[1, 2]", "{\"nextUin\": 3}"}) {
        // The temporary stream closes at the end of the statement, so the damage is written before
        // the server starts.
        std::ofstream(file, std::ios::trunc) << damage;
        EXPECT_THROW(start(), std::runtime_error) << damage;
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damage);
    }
}

}  // namespace
