// The chat app's token is renewed every half hour while the player stays, and the login driver reports it as
// a platform login that succeeded. No screen may take that for a login under way on a session that is up: the
// heartbeat runs only while logged in, and the server drops a link that falls silent.

#include "scenes/OnlineTable.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/LogoScene.h"
#include "scenes/lobby/MatchCenterScene.h"
#include "scenes/lobby/StartScene.h"

namespace {

struct Screen {
    const char* name;
    engine::Scene* (*create)();
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.name;
}

class RenewedToken : public OnlineTable, public testing::WithParamInterface<Screen> {
protected:
    /// Whether a heartbeat reaches the server within the next dozen seconds.
    bool heartbeatComes() {
        constexpr int kTicks = 12'000 / kNetworkTickMs;
        for (int i = 0; i < kTicks; ++i) {
            tick();
            for (const std::string& frame : server.takeFrames()) {
                if (kesh::decode<TarenCommProto::TPackage>(frame).stMsg.stHead.iCmd == SVRCMD_HELLO)
                    return true;
            }
        }
        return false;
    }
};

TEST_P(RenewedToken, LeavesTheSessionUp) {
    director.replaceScene(GetParam().create());
    runFrame();
    ASSERT_EQ(status(), LOGIN_STATUS_LOGGED_IN);

    post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    EXPECT_FALSE(widget("loading")) << "a login is shown under way";
    EXPECT_TRUE(heartbeatComes());
}

constexpr Screen kScreens[] = {
    {"Table", []() -> engine::Scene* { return SingleGameScene::create(); }},
    {"Lobby", []() -> engine::Scene* { return StartScene::create(); }},
    {"ContestCentre", []() -> engine::Scene* { return MatchCenterScene::create(); }},
    {"Login", []() -> engine::Scene* { return LoginScene::create(); }},
    {"Logo", []() -> engine::Scene* { return LogoScene::create(); }},
};

INSTANTIATE_TEST_SUITE_P(On, RenewedToken, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& screen) { return screen.param.name; });

}  // namespace
