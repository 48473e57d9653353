// What tests ask of the server, as the game sees it.

#include <httplib.h>

#include "net/update/CUpdateGameHelper.h"
#include "net/update/ResUpdateManager.h"
#include "server/ServerTest.h"

namespace {

using practice::Controls;
using ServerControlsTest = ServerTest;

// The ban goes by open ID, so player-3 gets in while player-2 is held out. It is lifted before the
// quota is filled, so that each refusal has one cause.
TEST_F(ServerControlsTest, ABanAndAFullQuotaRefuseTheLogin) {
    Controls& controls = server->controls();
    controls.ban("player-2", 1'900'000'000);
    EXPECT_EQ(logIn(2), SVR_RESULT_LOGIN_BANNED);
    EXPECT_EQ(LoginModel::Get()->getBanEndTime(), 1'900'000'000);
    EXPECT_EQ(logIn(3), SVR_RESULT_OK);

    controls.unban("player-2");
    controls.setQuotaFull(true);
    EXPECT_EQ(logIn(2), SVR_RESULT_LOGIN_QUOTA_FULL);
    // A token that does not fit is refused as such all the same.
    EXPECT_EQ(logIn("player-2", "practice-3"), SVR_RESULT_LOGIN_TOKEN_REFUSED);

    controls.setQuotaFull(false);
    EXPECT_EQ(logIn(2), SVR_RESULT_OK);
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
}

TEST_F(ServerControlsTest, TheNextAnswerCanBeOnlyAResultInItsHead) {
    // Each pair is the result put in the answer's head and the message that the game posts on
    // receiving it.
    const std::pair<int, int> failures[] = {{SVR_RESULT_RELOGIN, MSG_SERVER_RELOGIN},
                                            {SVR_RESULT_SERVER_ERROR, MSG_SERVER_ERROR}};
    for (const auto& [result, msg] : failures) {
        // To the login itself, which then does not happen.
        server->controls().failNextAnswer("player-4", result);
        // The second pass starts with the session that the first one logged in. It is closed so
        // that connecting again sends a login for the failure to meet.
        sdk.requestDisconnSvr(false);
        sdk.initConnSvr("player-4", "practice-4", TOKEN_TYPE_PIM);
        sdk.requestConnSvr();
        EXPECT_TRUE(awaitMsg(msg)) << result;
        EXPECT_FALSE(hasPosted(MSG_SERVER_LOGIN_RESULT));

        // And to a request of a session, whose own answer it takes the place of.
        ASSERT_EQ(logIn(4), SVR_RESULT_OK);
        // The area list that follows a login must have come first, or its answer could use up the
        // failure, and its message could be taken for that of a later request.
        ASSERT_TRUE(awaitMsg(MSG_AREA_LIST_UPDATED));
        server->controls().failNextAnswer("player-4", result);
        sdk.requestAreaList();
        EXPECT_TRUE(awaitMsg(msg)) << result;
        // The failure is spent on one answer, and the session outlives it, so the same request now
        // succeeds.
        sdk.requestAreaList();
        EXPECT_TRUE(awaitMsg(MSG_AREA_LIST_UPDATED)) << result;
        // The next pass checks that no login result was posted, and one left from this pass's
        // login would spoil that.
        forgetPosted();
    }
}

TEST_F(ServerControlsTest, AnOfferedUpdateReachesTheGameBeforeAndAfterLogin) {
    server->controls().offerUpdate(Controls::Update::Forced);
    ResUpdateManager::Get()->startReqResource();
    const std::optional<Posted> forced = awaitMsg(MSG_UPDATE_AVAILABLE);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->param, 1);
    EXPECT_TRUE(CUpdateGameHelper::Get()->getisForceUpdate());

    // After login the game asks again with the digest of what it has: a new offer is a new description.
    server->controls().offerUpdate(Controls::Update::Optional);
    ASSERT_EQ(logIn(5), SVR_RESULT_OK);
    const std::optional<Posted> optional = awaitMsg(MSG_UPDATE_AVAILABLE);
    ASSERT_TRUE(optional);
    EXPECT_EQ(optional->param, 0);
    EXPECT_FALSE(CUpdateGameHelper::Get()->getisForceUpdate());

    server->controls().offerUpdate(Controls::Update::None);
    ASSERT_EQ(logIn(5), SVR_RESULT_OK);
    // The comma runs poll() before each look at the flag, and the flag alone decides.
    EXPECT_TRUE(eventually([&] { return poll(), !CUpdateGameHelper::Get()->getisDecidingUpdate(); }));
}

TEST_F(ServerControlsTest, TheControlsCanBeAskedForOverHttp) {
    httplib::Client http("127.0.0.1", server->httpPort());
    // The refused asks come after the accepted ones, so the checks below also show that they
    // changed nothing: result=5 leaves player-7's 3002 in place, and offer=later leaves the forced
    // update.
    const std::tuple<const char*, int> asks[] = {
        {"/practice/ban?openid=player-6&until=1900000000", 200},
        {"/practice/quota?full=1", 200},
        {"/practice/fail?openid=player-7&result=3002", 200},
        {"/practice/update?offer=forced", 200},
        {"/practice/fail?openid=player-7&result=5", 400},
        {"/practice/update?offer=later", 400},
        {"/practice/ban?until=5", 400},
        {"/practice/reboot", 400},
    };
    for (const auto& [path, status] : asks) {
        const auto answer = http.Post(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, status) << path;
    }
    Controls& controls = server->controls();
    EXPECT_EQ(controls.banEnd("player-6"), 1'900'000'000);
    EXPECT_TRUE(controls.isQuotaFull());
    EXPECT_EQ(controls.takeFailure("player-7"), SVR_RESULT_SERVER_ERROR);
    EXPECT_EQ(controls.update(), Controls::Update::Forced);
}

}  // namespace
