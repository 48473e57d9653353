// From the launch to the lobby, by touch, against the practice server: logins that the platform cancels or
// refuses, the server's refusals and the back-off, the account notices, a kick-out, a switch of account and
// the update prompts.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

#include "app/AppDelegate.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/jni/Jni.h"
#include "journeys/TablePlayer.h"
#include "net/models/LoginModel.h"
#include "platform/JavaHalf.h"
#include "platform/SdkConstants.h"
#include "scenes/lobby/LoginScene.h"
#include "server/RawClient.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPlayer = 3;
const std::string kOpenId = "player-" + std::to_string(kPlayer);

class Login : public testing::Test {
protected:
    explicit Login(engine::Size screen = {1136, 640})
        : game({.host = {.size = screen, .player = kPlayer}, .seed = 5, .vmOptions = {"-Xcheck:jni"}}) {}
    ~Login() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    /// Makes the desktop's platform SDK answer otherwise.
    template <class... Args>
    void control(const char* method, const char* signature, const Args&... args) {
        ASSERT_TRUE(
            engine::jni::StaticCall(gJavaVM, {"com/marnet/pelm/desktop/SdkControl", method, signature})
                .run(args...));
    }
    practice::Controls& server() { return game.server()->controls(); }

    bool reachesLoginButtons() {
        return player.waitUntil([&] { return game.sceneName() == "LoginScene" && player.sees("login_pim"); });
    }
    /// The text of the dialog on top, once one has come; "" when none comes.
    std::string dialogText() {
        player.waitUntil([&] { return player.sees("comm_label1"); }, 2);
        return player.reads("comm_label1");
    }
    bool isIdle() const {
        return player.sees("login_pim") && player.sees("login_nq") && !player.sees("loading") &&
               LoginModel::Get()->getLoginStatus() == LOGIN_STATUS_NONE;
    }
    /// As stored: asking the model would have it read the store again, which could hide what it holds.
    static int failedAttempts() { return engine::SettingsStore::getInt("logincount"); }

    Driver game;
    TablePlayer player{game};
};

TEST_F(Login, AFirstStartGoesFromTheLogoThroughTheLoginToABoardAgainstTheComputer) {
    game.wait(1);
    EXPECT_EQ(game.sceneName(), "LogoScene");
    ASSERT_TRUE(reachesLoginButtons());
    EXPECT_FALSE(player.sees("login_guest"));
    EXPECT_FALSE(player.sees("comm_bg1")) << "a notice lies over a first start";

    game.tap("login_pim");
    EXPECT_TRUE(player.sees("loading"));
    EXPECT_FALSE(player.sees("login_pim") || player.sees("login_nq"));
    ASSERT_TRUE(player.comesToComputerTable());
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_LOGGED_IN);

    game.tap("Button_begin");
    ASSERT_TRUE(player.waitUntil([&] { return player.isToCall() || player.sees("Button_callRecord"); }));
    int cards = 0;
    for (const SeenNode& node : game.nodes()) cards += node.card.has_value();
    EXPECT_EQ(cards, 52);
}

TEST(LaunchWithoutALogo, ReachesTheLoginFromWhichThePlayerGoesOnOrQuits) {
    const auto withoutLogo = [] {
        engine::Director::getInstance().setApplication(
            std::make_unique<AppDelegate>([]() -> engine::Scene* { return nullptr; }));
    };
    Driver game({.host = {.player = kPlayer}, .vmOptions = {"-Xcheck:jni"}, .beforeLaunch = withoutLogo});
    TablePlayer player(game);
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("login_pim"); }, 1));
    EXPECT_EQ(game.sceneName(), "LoginScene");
    EXPECT_FALSE(player.sees("splash.png")) << "the splash lies over the login";
    game.back();
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("comm_label1"); }, 1));
    EXPECT_EQ(player.reads("comm_label1"), "是否退出游戏?");
    game.back();
    game.tap("login_pim");
    EXPECT_TRUE(player.waitUntil([&] { return game.sceneName() == "StartScene"; }, 5));
}

TEST_F(Login, ALoginThatThePlatformCancelsOrRefusesSaysWhyAndCountsAsFailed) {
    struct Case {
        int flag;
        const char* button;
        const char* text;
    };
    const Case cases[] = {
        {SDK_FLAG_PIM_AUTH_CANCELLED, "login_pim", "授权被取消，请重新登录！"},
        {SDK_FLAG_NQ_AUTH_CANCELLED, "login_nq", "授权被取消，请重新登录！"},
        {SDK_FLAG_NQ_AUTH_DENIED, "login_nq", "您禁止了登陆授权，要授权才可以登录！"},
    };
    ASSERT_TRUE(reachesLoginButtons());
    int attempts = 0;
    for (const Case& each : cases) {
        control("answerNextLogin", "(I)V", each.flag);
        game.tap(each.button);
        EXPECT_EQ(dialogText(), each.text) << each.flag;
        EXPECT_TRUE(isIdle()) << each.flag;
        EXPECT_EQ(failedAttempts(), ++attempts);
        game.tap("comm_btn1");
    }

    control("setInstalled", "(IZ)V", static_cast<int>(PLATFORM_NQ), false);
    game.tap("login_nq");
    EXPECT_EQ(dialogText(), "您未安装蓝羽！");
    EXPECT_TRUE(isIdle()) << "a login started without the chat app";
    game.tap("comm_btn1");

    ASSERT_TRUE(player.comesToLobby());
    EXPECT_EQ(failedAttempts(), 0) << "a login that succeeds starts the count again";
}

TEST_F(Login, EachRefusalOfTheServerMakesThePlayerWaitLongerUntilALoginSucceeds) {
    struct Attempt {
        const char* text;
        double wait;  ///< until the notice may be closed
    };
    const Attempt attempts[] = {
        {"服务器繁忙,请重试!", 0},
        {"服务器繁忙,请重试!", 0},
        {"服务器繁忙,请重试!", 0},
        {"服务器繁忙,请10秒后再重试", 10},
        {"服务器繁忙,请10秒后再重试", 10},
        {"服务器繁忙,请10秒后再重试", 10},
        {"服务器繁忙,请05:00后再重试!", 300},
    };
    ASSERT_TRUE(reachesLoginButtons());
    for (const Attempt& attempt : attempts) {
        const int number = failedAttempts() + 1;
        server().failNextAnswer(kOpenId, SVR_RESULT_RELOGIN);
        game.tap("login_pim");
        ASSERT_EQ(dialogText(), attempt.text) << "attempt " << number;
        EXPECT_EQ(failedAttempts(), number);
        EXPECT_TRUE(isIdle());
        if (attempt.wait > 0) {
            game.tap("comm_btn1");
            EXPECT_TRUE(player.sees("comm_bg1")) << "the notice went before its wait, at attempt " << number;
            game.wait(attempt.wait);
        }
        game.tap("comm_btn1");
        EXPECT_FALSE(player.sees("comm_bg1")) << "attempt " << number;
    }
    ASSERT_TRUE(player.comesToLobby());
    EXPECT_EQ(failedAttempts(), 0);

    // Back at the login in the same run, the next refusal is the first again.
    game.tap("Button_shezhi");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_change"); }, 2));
    game.tap("Button_change");
    ASSERT_TRUE(reachesLoginButtons());
    server().failNextAnswer(kOpenId, SVR_RESULT_RELOGIN);
    game.tap("login_pim");
    EXPECT_EQ(dialogText(), attempts[0].text) << "the refusals before the success still count";
    EXPECT_EQ(failedAttempts(), 1);
}

TEST_F(Login, AServerErrorSendsThePlayerBackToTheLoginWithTheReason) {
    ASSERT_TRUE(reachesLoginButtons());
    server().failNextAnswer(kOpenId, SVR_RESULT_SERVER_ERROR);
    game.tap("login_pim");
    EXPECT_EQ(dialogText(), "服务器错误，请尝试重新登录！");
    EXPECT_TRUE(isIdle());
    game.tap("comm_btn1");
    EXPECT_TRUE(player.comesToLobby());
}

TEST_F(Login, ComingBackFromThePlatformWithoutAnAnswerCountsAsCancelled) {
    ASSERT_TRUE(reachesLoginButtons());
    control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", std::string("ZvLogin"),
            std::string("throw"));
    game.tap("login_pim");
    game.background();
    game.wait(60);
    game.foreground();
    game.wait(0.1);
    EXPECT_TRUE(player.sees("loading"));
    EXPECT_FALSE(player.sees("login_pim"));
    game.wait(LoginScene::kResumePatience);
    EXPECT_FALSE(player.sees("comm_label1")) << "the message came before its time";
    game.wait(LoginScene::kAnswerDelay + 0.1);
    EXPECT_EQ(dialogText(), "授权被取消，请重新登录！");
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(failedAttempts(), 1);
}

/// A game server that takes the connection and never says a word.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_socket, 4) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen");
        }
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(m_socket); }

    uint16_t port = 0;

private:
    int m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

TEST(LoginWithASilentServer, GivesUpAfterHalfAMinuteAndCountsTheAttempt) {
    const SilentServer silent;
    Driver game(
        {.host = {.serverHost = "127.0.0.1", .serverPort = silent.port}, .vmOptions = {"-Xcheck:jni"}});
    TablePlayer player(game);
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("login_pim"); }));
    game.tap("login_pim");
    game.wait(LoginScene::kServerPatience - 1);
    EXPECT_TRUE(player.sees("loading"));
    EXPECT_FALSE(player.sees("comm_label1"));
    game.wait(1.5);
    EXPECT_EQ(player.reads("comm_label1"), "服务器繁忙,请重试!");
    EXPECT_TRUE(player.sees("login_pim") && !player.sees("loading"));
    EXPECT_EQ(LoginModel::Get()->getLoginCount(), 1);
}

struct Notice {
    const char* name;
    std::function<void(practice::Controls&)> cause;
    std::string expected;
};

class AccountNotice : public Login, public testing::WithParamInterface<Notice> {};

TEST_P(AccountNotice, TellsThePlayerWhyAndItsButtonEndsTheGame) {
    ASSERT_TRUE(reachesLoginButtons());
    GetParam().cause(server());
    game.tap("login_pim");
    EXPECT_THAT(dialogText(), HasSubstr(GetParam().expected));
    EXPECT_EQ(game.sceneName(), "LoginScene");
    EXPECT_TRUE(isIdle());
    game.back();
    EXPECT_FALSE(game.hasEnded());
    game.tap("comm_btn1");
    game.wait(0.1);
    EXPECT_TRUE(game.hasEnded());
}

int32_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm when{
        .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    when.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&when));
}

INSTANTIATE_TEST_SUITE_P(
    Notices, AccountNotice,
    testing::Values(
        Notice{"Ban", [](practice::Controls& server) { server.ban(kOpenId, localTime(2030, 3, 1, 14, 5)); },
               "您因非法游戏行为已被封号。账号将于3月1日14时5分解封"},
        Notice{"QuotaFull", [](practice::Controls& server) { server.setQuotaFull(true); },
               "今天名额已被抢完，请明天早点来抢！官方群： 100000，欢迎一起来交流！"}),
    [](const auto& test) { return test.param.name; });

TEST_F(Login, ALoginOnAnotherDeviceSendsThePlayerBackToTheLogin) {
    ASSERT_TRUE(player.comesToLobby());
    RawClient other(game.server()->port());
    other.sendLogin(kOpenId, "practice-" + std::to_string(kPlayer));
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "LoginScene"; }, 5));
    EXPECT_EQ(dialogText(), "您已下线，帐号在其他设备登录！");
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_NONE);

    game.tap("comm_btn1");
    EXPECT_TRUE(player.comesToLobby("login_nq"));
}

TEST_F(Login, TheSettingsSwitchTheAccountThroughTheLogin) {
    ASSERT_TRUE(player.comesToLobby());
    game.tap("Button_shezhi");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_change"); }, 2));
    game.tap("Button_change");
    ASSERT_TRUE(reachesLoginButtons());
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_NONE);
    EXPECT_TRUE(player.comesToLobby("login_nq"));
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_LOGGED_IN);
}

TEST_F(Login, AnInvitationForAnotherAccountSwitchesToItsPlatformWhenThePlayerAgrees) {
    ASSERT_TRUE(player.comesToLobby());
    control("wakeUp", "(IILjava/lang/String;Ljava/lang/String;)V", static_cast<int>(PLATFORM_NQ),
            static_cast<int>(SDK_FLAG_SUCCESS), std::string("player-9"), std::string(""));
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("comm_btn2"); }, 5));
    game.tap("comm_btn2");
    // The new login scene logs in with the chat app by itself.
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "StartScene"; }, 10));
    EXPECT_EQ(LoginModel::Get()->getLoginStatus(), LOGIN_STATUS_LOGGED_IN);
}

TEST_F(Login, TheBackKeyAsksBeforeQuittingAndTakesTheQuestionBack) {
    ASSERT_TRUE(reachesLoginButtons());
    game.back();
    EXPECT_EQ(dialogText(), "是否退出游戏?");
    game.back();
    EXPECT_FALSE(player.sees("comm_label1")) << "the back key left the question open";
    game.back();
    game.tap("comm_btn1");
    EXPECT_FALSE(player.sees("comm_label1"));

    // The platform never answers this login, so that the back key surely comes while it is under way.
    control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", std::string("ZvLogin"),
            std::string("throw"));
    game.tap("login_pim");
    game.wait(1);
    ASSERT_TRUE(player.sees("loading"));
    game.back();
    EXPECT_TRUE(isIdle()) << "the back key did not call the login off";
    EXPECT_FALSE(player.sees("comm_label1"));

    game.back();
    game.tap("comm_btn2");
    game.wait(0.1);
    EXPECT_TRUE(game.hasEnded());
}

struct Update {
    const char* name;
    practice::Controls::Update offer;
};

class UpdatePrompt : public Login, public testing::WithParamInterface<Update> {};

TEST_P(UpdatePrompt, LiesOverTheLoginScene) {
    server().offerUpdate(GetParam().offer);
    ASSERT_TRUE(reachesLoginButtons());
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("comm_btn2"); }, 1)) << "no prompt";
    const bool forced = GetParam().offer == practice::Controls::Update::Forced;
    game.back();
    EXPECT_EQ(player.sees("comm_btn2"), forced) << "the back key on the prompt";
    EXPECT_FALSE(player.sees("comm_label1") && player.reads("comm_label1") == "是否退出游戏?");
    if (forced) {
        game.tap("comm_btn1");
        game.wait(0.1);
        EXPECT_TRUE(game.hasEnded());
    } else {
        EXPECT_TRUE(player.comesToLobby());
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, UpdatePrompt,
                         testing::Values(Update{"Optional", practice::Controls::Update::Optional},
                                         Update{"Forced", practice::Controls::Update::Forced}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Login, APausedServiceIsAnnouncedOverTheLoginSceneAndEndsTheGame) {
    control("giveNotice", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::string("1"),
            std::string("停服公告"), std::string("服务器维护中，预计两小时后恢复。"));
    ASSERT_TRUE(reachesLoginButtons());
    EXPECT_EQ(dialogText(), "服务器维护中，预计两小时后恢复。");
    game.back();
    game.wait(0.1);
    EXPECT_TRUE(game.hasEnded());
}

class Screens : public Login, public testing::WithParamInterface<engine::Size> {
protected:
    Screens() : Login(GetParam()) {}
};

TEST_P(Screens, TheLoginButtonsLieSideBySideBelowTheLogoAndClearOfTheToasts) {
    ASSERT_TRUE(reachesLoginButtons());
    const float height = static_cast<float>(GetParam().height);
    const float width = static_cast<float>(GetParam().width);
    const engine::Rect logo = game.find("Image_logo").value().box;
    const engine::Rect nq = game.find("login_nq").value().box;
    const engine::Rect pim = game.find("login_pim").value().box;
    // The toast's strip, 92 design units high, lies across the middle.
    const float strip = 46 * height / engine::Director::getInstance().getVisibleSize().height;
    EXPECT_LT(logo.maxY(), height / 2 - strip);
    EXPECT_GT(logo.y, 0);
    EXPECT_NEAR(logo.centre().x, width / 2, 1);
    EXPECT_EQ(nq.y, pim.y);
    EXPECT_LT(nq.maxX(), pim.x);
    EXPECT_NEAR(nq.x, width - pim.maxX(), 1) << "not centred";
    EXPECT_GT(nq.y, height / 2 + strip);
    EXPECT_LT(pim.maxY(), height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         testing::Values(engine::Size{1136, 640}, engine::Size{1280, 720},
                                         engine::Size{1386, 640}, engine::Size{1024, 768}));

}  // namespace
