// The session in the whole game, where the Java half ticks it and tells it of the network.

#include <gmock/gmock.h>

#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "platform/SdkConstants.h"
#include "support/Eventually.h"
#include "support/ScriptedScene.h"
#include "support/ScriptedServer.h"
#include "support/driver/Driver.h"
#include "ui/DialogNewScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kWifi = 8;
constexpr int kNoNetwork = -1;

// Each test begins logged in, with the scripted scene shown, the follow-up frames of the login
// read and the journal empty.
class NetworkTest : public testing::Test {
protected:
    NetworkTest() {
        Director::getInstance().replaceScene(screen);
        game.wait(4);
        MsgSDK::Get()->initConnSvr("open", "token", TOKEN_TYPE_PIM);
        MsgSDK::Get()->requestConnSvr();
        acceptLogin();
    }

    // Plays the server's side of a login. It is a function of its own because a failing ASSERT
    // returns from the function it stands in, which a constructor does not allow.
    void acceptLogin() {
        server.accept();
        ASSERT_TRUE(waitUntil([&] { return !server.takeFrames().empty(); }));
        server.push(SVRCMD_LOGIN, TarenZoneProto::TResponseLogin{.uUin = 7});
        // The empty check comes first, as back() on an empty journal is undefined.
        ASSERT_TRUE(waitUntil([&] { return !journal.empty() && journal.back() == "screen 1300"; }));
        // The client sends four more frames after a login. Left unread, they would be taken for
        // the answer to what a test does next.
        for (int followUp = 0; followUp < 4; ++followUp) server.awaitFrame();
        journal.pop_back();
    }

    // Runs a little of the game before each look, because the session moves on only while the game
    // ticks.
    bool waitUntil(auto condition) {
        return eventually([&] { return game.wait(0.05), condition(); });
    }

    ScriptedScene::Journal journal;
    Driver game{{.vmOptions = {"-Xcheck:jni"}}};
    ScriptedServer server;
    ScriptedScene* screen = create<ScriptedScene>(journal, "screen");
};

TEST_F(NetworkTest, LosingTheNetworkClosesTheLinkAndComingToTheFrontOpensIt) {
    game.network(kNoNetwork);
    EXPECT_FALSE(MsgSDK::checkCurNetworkState());
    EXPECT_FALSE(LoginModel::Get()->isLoggedIn());
    EXPECT_TRUE(eventually([&] { return server.clientHasLeft(); }));

    game.network(kWifi);
    // The returning network alone does not reconnect, however long the game runs; coming to the
    // front does.
    game.wait(20);
    EXPECT_TRUE(MsgSDK::checkCurNetworkState());
    EXPECT_FALSE(server.hasWaitingClient());

    game.background();
    game.foreground();
    acceptLogin();
    // The 1300 of the second login is missing because acceptLogin() takes it off again.
    EXPECT_THAT(journal, ElementsAre("screen 1311", "screen 1310", "screen 1340"));
}

TEST_F(NetworkTest, AServerThatRefusesTheOneReconnectIsReportedLostOnceItHasHadItsTime) {
    // Refusing has to come before the reset, or the reconnect could still find the server
    // listening.
    server.refuse();
    server.reset();
    game.wait(11);
    EXPECT_THAT(journal, IsEmpty()) << "reported before the reconnect had its time";
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_LOGGING_IN);
    // The loss is thus reported between 11 and 13 seconds after the reset, and until then the
    // status remains logging in.
    game.wait(2);
    EXPECT_THAT(journal, ElementsAre("screen 1311"));
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_NONE);

    // The server could be reached again now, so a client that was still trying would show up.
    server.listen();
    game.wait(5);
    EXPECT_FALSE(server.hasWaitingClient()) << "the link was not given up";
}

TEST_F(NetworkTest, TheHeartbeatGoesOnInTheBackground) {
    game.background();
    // The wait is long enough for a heartbeat to fall due.
    game.wait(11);
    EXPECT_EQ(server.awaitCommand(), SVRCMD_HELLO);
}

TEST_F(NetworkTest, TheServerMayAskForANewLoginOnTheSameLink) {
    server.push(SVRCMD_USER_RELOGIN, TarenCommProto::TNumber{});
    EXPECT_TRUE(waitUntil([] { return LoginModel::Get()->getLoginStatus() == LOGIN_STATUS_LOGGING_IN; }));
    EXPECT_EQ(server.awaitCommand(), SVRCMD_LOGIN);
}

TEST_F(NetworkTest, AgreeingToGoToAFriendsTableLeavesThisOne) {
    // The dialog is put up by hand, and its second button is the one that agrees. Agreeing must
    // make the client stand up from its present table.
    screen->addChild(DialogNewScene::create(DLG_STYLE_CONFIRM, DLG_EVT_SWITCH_TO_FRIEND_TABLE, 0, "切换？"));
    game.tap("comm_btn2");
    EXPECT_EQ(server.awaitCommand(), SVRCMD_STAND_UP);
}

}  // namespace
