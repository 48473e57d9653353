// The game's own session against the practice server: login, refusal, the heartbeat, refresh and kick-out.

#include "net/models/AreaInfoModel.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/models/RankRangeModel.h"
#include "net/update/CUpdateGameHelper.h"
#include "rules/ZoneId.h"
#include "server/ServerTest.h"

using namespace TarenCommProto;
using namespace TarenZoneProto;

namespace {

using ServerSessionTest = ServerTest;

TEST_F(ServerSessionTest, TheGameLogsInAndGetsItsProfileAreasAndResources) {
    ASSERT_EQ(logIn(3), SVR_RESULT_OK);
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    EXPECT_GE(LoginModel::Get()->getUin(), practice::AccountStore::kFirstUin);
    EXPECT_TRUE(LoginModel::Get()->isFirstLogin);

    // The profile comes enciphered under the new session key, which only a key that opened proves.
    ASSERT_TRUE(awaitMsg(MSG_PLAYER_INFO_UPDATED));
    const TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    EXPECT_EQ(me.tUserID.uUin, LoginModel::Get()->getUin());
    EXPECT_EQ(me.sName, "牌友3");
    EXPECT_EQ(me.sHeadUrl, "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/head/" +
                               std::to_string(me.tUserID.uUin) + ".png");

    ASSERT_TRUE(awaitMsg(MSG_AREA_LIST_UPDATED));
    const TResponseAreaList& areas = AreaInfoModel::Get()->getAreaInfoData();
    // The count travels as a field of its own beside the vector, so the two have to agree. The
    // at(0) below throws on an empty list, which fails the test instead of reading past the end.
    EXPECT_EQ(areas.iAreaCount, static_cast<int>(areas.vecAreaInfos.size()));
    EXPECT_EQ(areas.vecAreaInfos.at(0).iAreaID, ZONE_ONLINE);

    // Both resources come after the area list; the update description says there is nothing newer.
    EXPECT_TRUE(eventually([&] { return poll(), RankRangeModel::Get()->getRankRange(500) == "30.00%"; }));
    // The comma operator runs poll() first and discards its value, so the condition is read after
    // the link has had its turn.
    EXPECT_TRUE(eventually([&] { return poll(), CUpdateGameHelper::Get()->getisLoadingXmlFinished(); }));
    EXPECT_FALSE(CUpdateGameHelper::Get()->getisDecidingUpdate());

    // A second login of the account is no longer its first.
    ASSERT_EQ(logIn(3), SVR_RESULT_OK);
    EXPECT_FALSE(LoginModel::Get()->isFirstLogin);
}

TEST_F(ServerSessionTest, ATokenThatDoesNotFitItsOpenIdIsRefused) {
    // The first pair names two different numbers. The next two show that a number is not compared
    // by value and that equal endings are not enough: 03 is refused for player 3, and also when
    // both sides say 03. The rest try a trailing space, a name with no number at all, and a second
    // dash that could be read as a minus sign.
    const std::pair<const char*, const char*> refused[] = {
        {"player-3", "practice-4"},  {"player-3", "practice-03"}, {"player-03", "practice-03"},
        {"player-3", "practice-3 "}, {"guest", "practice-"},      {"player--3", "practice--3"},
    };
    for (const auto& [openId, token] : refused) {
        EXPECT_EQ(logIn(openId, token), SVR_RESULT_LOGIN_TOKEN_REFUSED) << openId << " " << token;
        // Just the one state is ruled out, so the test does not depend on where the session rests
        // after a refusal.
        EXPECT_NE(status(), LOGIN_STATUS_LOGGED_IN);
    }
    // The same game logs in after six refusals in a row, so a refusal must not lock the session or
    // the account.
    EXPECT_EQ(logIn(3), SVR_RESULT_OK);
}

TEST_F(ServerSessionTest, HeartbeatsKeepTheLinkWhileASilentOneIsDropped) {
    ASSERT_EQ(logIn(4), SVR_RESULT_OK);
    RawClient silent(server->port());
    poll();

    // The login above has posted its own result. Without this, the check for
    // MSG_SERVER_LOGIN_RESULT below could find that old message and take it for a second login.
    forgetPosted();
    // That is 2400 ticks at 20 to the second.
    tick(2 * 60 * 20);  // two minutes
    EXPECT_TRUE(silent.hasEnded());
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    // A link that the game had given up on would have logged in again.
    EXPECT_FALSE(hasPosted(MSG_SERVER_LOGIN_RESULT));
    // The status alone is the game's own belief; an answered request shows that the link still
    // carries both ways.
    sdk.requestAreaList();
    EXPECT_TRUE(awaitMsg(MSG_AREA_LIST_UPDATED));
    EXPECT_FALSE(hasPosted(MSG_NETWORK_LOST));
}

TEST_F(ServerSessionTest, ASecondLoginKicksTheFirstOut) {
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    const uint32_t uin = LoginModel::Get()->getUin();

    RawClient other(server->port());
    const TResponseLogin answer = logIn(other, 1);
    EXPECT_EQ(answer.iResultID, SVR_RESULT_OK);
    // Both links must be in the same account, or the kick-out below would prove nothing.
    EXPECT_EQ(answer.uUin, uin);

    const std::optional<Posted> kicked = awaitMsg(MSG_KICKED_OUT);
    ASSERT_TRUE(kicked);
    EXPECT_EQ(kicked->param, KICK_REASON_OTHER_DEVICE);
    // The older link is closed as well as told: of the two links, the raw client's is the one
    // left.
    EXPECT_TRUE(eventually([&] { return poll(), server->linkCount() == 1; }));

    // And the other way round: the raw client is the older link now.
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    // This reads the first package after the login answer, so the notice has to reach the older
    // link before that link ends.
    const auto push = awaitPackage(other);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->stMsg.stHead.iCmd, SVRCMD_USER_KICKED_OUT);
    EXPECT_EQ(kesh::decode<TNotifyKickedOut>(push->stMsg.vecBody).eReason, KICK_REASON_OTHER_DEVICE);
    EXPECT_TRUE(awaitEnd(other));
}

TEST_F(ServerSessionTest, ATokenIsRefreshedOnlyWithOneThatFits) {
    RawClient client(server->port());
    ASSERT_EQ(logIn(client, 7).iResultID, SVR_RESULT_OK);

    // The misfit comes first on purpose. The fitting token then goes over the same link, which
    // shows that a refused refresh does not end the session.
    for (const auto& [token, result] :
         {std::pair{"practice-8", SVR_RESULT_LOGIN_TOKEN_REFUSED}, {"practice-7", SVR_RESULT_OK}}) {
        client.request(SVRCMD_REFRESH_TOKEN, TRequestRefreshToken{.sAccessToken = token});
        const auto answer = awaitPackage(client);
        ASSERT_TRUE(answer);
        // The refusal is enciphered like the success, and the client goes on reading with the key
        // from its login.
        EXPECT_EQ(answer->iFlags, TPackage::kEncrypted);
        EXPECT_EQ(kesh::decode<TResponseResult>(answer->stMsg.vecBody).iResultID, result) << token;
    }
    // The link still belongs to account 7 after both refreshes, as the name in its profile shows.
    client.request(SVRCMD_USER_INFO, TRequestUserInfo{.uUin = client.uin});
    const auto profile = awaitPackage(client);
    ASSERT_TRUE(profile);
    EXPECT_EQ(kesh::decode<TResponseUserInfo>(profile->stMsg.vecBody).stPlayerInfo.sName, "牌友7");
}

TEST_F(ServerSessionTest, AfterALogoutOnlyTheHeartbeatIsAnswered) {
    RawClient client(server->port());
    ASSERT_EQ(logIn(client, 2).iResultID, SVR_RESULT_OK);
    client.request(SVRCMD_LOGOUT, TNumber{});
    const auto answer = awaitPackage(client);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->stMsg.stHead.iCmd, SVRCMD_LOGOUT);
    EXPECT_EQ(kesh::decode<TResponseResult>(answer->stMsg.vecBody).iResultID, SVR_RESULT_OK);

    // The key belonged to the session that the logout ended, so what follows is sent without it.
    client.key.clear();
    // The order matters: answers on one link arrive in sequence, so a reply to the area list would
    // be read before the heartbeat's. Finding SVRCMD_HELLO first shows that the area list got
    // none.
    client.request(SVRCMD_AREA_LIST, TNumber{});
    client.request(SVRCMD_HELLO, TRequestHello{.iSeconds = 5});
    const auto next = awaitPackage(client);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stMsg.stHead.iCmd, SVRCMD_HELLO);
}

TEST_F(ServerSessionTest, TheServerLeavesTheGameAgainstTheComputerToTheGame) {
    ASSERT_EQ(logIn(5), SVR_RESULT_OK);
    sdk.requestSitTable(ZONE_SINGLE);
    // Sent second, so that an answer about ZONE_SINGLE, if there were one, would be the first to
    // be awaited.
    sdk.requestSitTable(ZONE_ONLINE);
    const std::optional<Posted> answer = awaitMsg(MSG_SIT_DOWN_RESULT);
    // The only answer is the online table's.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->param, SVR_RESULT_OK);
    EXPECT_EQ(GameInfoModel::Get()->getSitDownInfo().nAreaID, ZONE_ONLINE);
    // One more second gives a late second answer time to show up. The awaited message stays in the
    // posted list, which is why the count expected is one and not zero.
    tick(20);
    EXPECT_EQ(std::ranges::count(posted, MSG_SIT_DOWN_RESULT, &Posted::id), 1);
}

}  // namespace
