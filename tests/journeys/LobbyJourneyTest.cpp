// Journeys that start in the lobby, by touch, against the practice server: the network lost and found again,
// the server gone and back, settings that outlast a restart, and the feedback and crash log that reach the
// server.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "account/LogReport.h"
#include "core/Deployment.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/jni/Jni.h"
#include "engine/widgets/Button.h"
#include "journeys/AnotherStart.h"
#include "journeys/TablePlayer.h"
#include "net/models/LoginModel.h"
#include "platform/JavaHalf.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPlayer = 4;
constexpr int kNoNetwork = -1;
constexpr int kWifi = 8;
constexpr const char* kLostText = "您已断线,请检查网络设置!";
constexpr const char* kBackText = "重新连接成功！";
/// The lost-connection notice offers another try after this long.
constexpr double kRetryCountDown = 3;

Driver::Options startOn(const std::string& data, HostOptions host = {}) {
    host.dataFolder = data;
    host.player = kPlayer;
    return {.host = host, .seed = 6, .vmOptions = {"-Xcheck:jni"}};
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool isLoggedIn() {
    return LoginModel::Get()->getLoginStatus() == LOGIN_STATUS_LOGGED_IN;
}

/// Makes the desktop's platform SDK do something that a phone's would.
template <class... Args>
void control(const char* method, const char* signature, const Args&... args) {
    ASSERT_TRUE(engine::jni::StaticCall(gJavaVM, {"com/marnet/pelm/desktop/SdkControl", method, signature})
                    .run(args...));
}

/// Ends the game as the player would: the back key, until the lobby asks whether to quit, and yes.
void quits(Driver& game, TablePlayer& player) {
    for (int backs = 0; backs < 3 && player.reads("comm_label1") != "是否退出游戏?"; ++backs) game.back();
    game.tap("comm_btn2");
    game.wait(0.1);
    EXPECT_TRUE(game.hasEnded());
}

/// From a start on a data folder that has seen a login, to the lobby without the login scene.
void logsInByItself(Driver& game, TablePlayer& player) {
    bool sawLogin = false;
    ASSERT_TRUE(player.waitUntil([&] {
        sawLogin |= game.sceneName() == "LoginScene";
        return game.sceneName() == "StartScene";
    }));
    EXPECT_FALSE(sawLogin);
    ASSERT_TRUE(player.comesToLobby());
}

/// Deals a board at the table against the computer, from the lobby.
void playsAgainstTheComputer(Driver& game, TablePlayer& player) {
    game.tap("Button_danjichang");
    ASSERT_TRUE(player.waitUntil(
        [&] { return game.sceneName() == "SingleGameScene" && player.sees("Button_begin"); }));
    game.tap("Button_begin");
    ASSERT_TRUE(player.waitUntil([&] { return player.isToCall() || player.sees("Button_callRecord"); }));
    int cards = 0;
    for (const SeenNode& node : game.nodes()) cards += node.card.has_value();
    EXPECT_EQ(cards, 52);
}

/// How many times the text came up in that much game time.
int timesShown(TablePlayer& player, const std::string& text, double seconds) {
    int times = 0;
    bool shown = false;
    player.waitUntil(
        [&] {
            const bool now = player.seesText(text);
            times += now && !shown;
            shown = now;
            return false;
        },
        seconds);
    return times;
}

bool seesTheLostNotice(TablePlayer& player, double seconds) {
    return player.waitUntil([&] { return player.reads("comm_label1") == kLostText; }, seconds);
}

/// Waits out the count-down of the lost-connection notice, and tries again.
void triesAgain(Driver& game, TablePlayer& player) {
    player.waitUntil([] { return false; }, kRetryCountDown);
    game.tap("comm_btn2");
}

/// Is told once that all is well again, and plays.
void isBackAndPlays(Driver& game, TablePlayer& player) {
    EXPECT_EQ(timesShown(player, kBackText, 20), 1);
    EXPECT_TRUE(isLoggedIn());
    EXPECT_FALSE(player.sees("comm_label1")) << player.reads("comm_label1");
    playsAgainstTheComputer(game, player);
}

class Lobby : public testing::Test {
protected:
    ~Lobby() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }
    void SetUp() override { ASSERT_TRUE(player.comesToLobby()); }

    fs::path serverData() const { return fs::path(data.path()) / "practice-server"; }

    const TempFolder data;
    Driver game{startOn(data.path())};
    TablePlayer player{game};
};

TEST_F(Lobby, ALostNetworkIsNoticedAndTheLoginComesBackWithIt) {
    game.network(kNoNetwork);
    ASSERT_TRUE(seesTheLostNotice(player, 0.5));
    EXPECT_FALSE(isLoggedIn());
    game.tap("comm_btn2");
    EXPECT_EQ(player.reads("comm_label1"), kLostText) << "another try came before the count-down ended";

    // The network's return changes nothing by itself.
    game.network(kWifi);
    game.wait(1);
    EXPECT_EQ(player.reads("comm_label1"), kLostText);
    EXPECT_FALSE(isLoggedIn());
    triesAgain(game, player);
    isBackAndPlays(game, player);
}

TEST_F(Lobby, FeedbackInChineseReachesTheServer) {
    const std::string words = "叫牌提示太慢了，希望能快一点！";
    game.tap("Button_shezhi");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_yiJian"); }, 2));
    game.tap("Button_yiJian");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("textfield"); }, 2));
    game.tap("textfield");
    game.type(words);
    EXPECT_EQ(player.reads("textfield"), words);
    game.tap("sendButton");
    EXPECT_TRUE(player.waitUntil([&] { return player.seesText("感谢您对朵朵桥牌的支持！"); }, 1));
    game.wait(0.1);

    std::ifstream feedback(serverData() / "feedback.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(feedback, line)) << "nothing arrived";
    const auto entry = nlohmann::json::parse(line);
    EXPECT_THAT(entry["text"].get<std::string>(), HasSubstr("Content:\n" + words + "\n"));
    EXPECT_THAT(entry["text"].get<std::string>(),
                HasSubstr("Pim:" + std::to_string(LoginModel::Get()->getUin()) + "\n"));
    EXPECT_FALSE(std::getline(feedback, line)) << "more than one post";
}

/// A practice server that the test runs itself, so that it can stop it and start it again on the same ports
/// and data. The game's time passes through `pass`, which lets it answer.
class OwnServer {
public:
    explicit OwnServer(fs::path data) : m_options{.dataFolder = std::move(data)} { start(); }

    void start() {
        m_server.emplace(m_options);
        m_options.port = m_server->port();
        m_options.httpPort = m_server->httpPort();
    }
    void stop() { m_server.reset(); }
    uint16_t port() const { return m_options.port; }
    std::string web() const { return "http://127.0.0.1:" + std::to_string(m_options.httpPort); }

    void pass(Driver& game, double seconds) {
        for (auto frames = std::lround(seconds * 60); frames > 0; --frames) {
            if (m_server)
                m_server->step(std::chrono::duration_cast<practice::Millis>(engine::Clock::steadyTime()));
            game.wait(1.0 / 60);
        }
    }

private:
    practice::PracticeServer::Options m_options;
    std::optional<practice::PracticeServer> m_server;
};

TEST(LobbyWithItsServer, AServerThatGoesAwayIsNoticedAndTheLoginComesBackWithIt) {
    const TempFolder data;
    OwnServer server(fs::path(data.path()) / "practice-server");
    Driver game(startOn(data.path(), {.serverHost = "127.0.0.1", .serverPort = server.port()}));
    Deployment& deployment = Deployment::get();
    deployment.logUploadUrl = deployment.forumUrl = server.web();
    deployment.refererBase = server.web() + "/feedback";
    TablePlayer player(game, [&](double seconds) { server.pass(game, seconds); });
    ASSERT_TRUE(player.comesToLobby());

    // The link is found shut at a heartbeat, and the one reconnect is refused until it has had its time.
    server.stop();
    ASSERT_TRUE(seesTheLostNotice(player, 45));
    EXPECT_FALSE(isLoggedIn());

    // The server comes back while the player's try is still connecting.
    triesAgain(game, player);
    EXPECT_THAT(player.reads("comm_label1"), HasSubstr("正在拼命连接..."));
    server.pass(game, 5);
    EXPECT_FALSE(isLoggedIn());
    server.start();
    isBackAndPlays(game, player);
    EXPECT_THAT(engine::files::missingResources(), IsEmpty());
}

struct Switches {
    bool music = true;
    bool effects = true;
    bool vibration = true;
    bool operator==(const Switches&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Switches& switches) {
    return out << "music " << switches.music << ", effects " << switches.effects << ", vibration "
               << switches.vibration;
}

/// The three switches, as the open settings panel shows them.
Switches seenSwitches(Driver& game, TablePlayer& player) {
    const auto isOn = [&](const char* name) {
        EXPECT_TRUE(player.sees(name)) << name;
        auto* box = engine::Director::getInstance().getRunningScene()->seek<engine::CheckBox>(name);
        return box && box->isSelected();
    };
    EXPECT_EQ(game.sceneName(), "StartScene");
    return {isOn("CheckBox_1"), isOn("CheckBox_2"), isOn("CheckBox_3")};
}

void opensSettings(Driver& game, TablePlayer& player) {
    game.tap("Button_shezhi");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("CheckBox_3"); }, 2));
    game.wait(0.5);  // the panel grows into place
}

/// Whether the top-most node of the first name is drawn after every node of the second, and so lies over it.
bool liesOver(Driver& game, const std::string& upper, const std::string& lower) {
    const std::vector<SeenNode> nodes = game.nodes();
    const auto lastOf = [&](const std::string& name) {
        const auto found = std::ranges::find(nodes.rbegin(), nodes.rend(), name, &SeenNode::name);
        return found == nodes.rend() ? -1 : static_cast<int>(nodes.rend() - found);
    };
    return lastOf(lower) >= 0 && lastOf(upper) > lastOf(lower);
}

TEST_F(Lobby, ALostLinkIsAnsweredOverTheSettingsAndTheFeedbackThatTheyLedTo) {
    opensSettings(game, player);
    game.tap("Button_yiJian");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("textfield"); }, 2));
    game.network(kNoNetwork);
    ASSERT_TRUE(seesTheLostNotice(player, 0.5));
    EXPECT_TRUE(liesOver(game, "comm_btn2", "textfield"));

    // The back key is the notice's, which stays: the feedback neither goes nor brings the settings over it.
    game.back();
    game.wait(0.5);
    EXPECT_EQ(player.reads("comm_label1"), kLostText);
    EXPECT_FALSE(player.sees("CheckBox_3")) << "the settings came back over the notice";
    EXPECT_TRUE(player.sees("textfield"));

    // A tap at its button reaches it.
    game.network(kWifi);
    triesAgain(game, player);
    EXPECT_EQ(timesShown(player, kBackText, 20), 1);
    EXPECT_TRUE(isLoggedIn());

    // Answered, it lets the back key close the feedback, and the settings that led there come back.
    game.back();
    EXPECT_TRUE(player.waitUntil([&] { return player.sees("CheckBox_3"); }, 2));
    EXPECT_FALSE(player.sees("textfield"));
}

/// The first lobby of a new account, caught before its greeting (the tutorial's offer, or the tips) has come.
class FirstLobby : public testing::Test {
protected:
    ~FirstLobby() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }
    void SetUp() override {
        ASSERT_TRUE(
            player.waitUntil([&] { return player.sees("login_pim") || game.sceneName() == "StartScene"; }));
        if (game.sceneName() == "LoginScene") game.tap("login_pim");
        ASSERT_TRUE(player.waitUntil(
            [&] { return game.sceneName() == "StartScene" && player.sees("Button_huigu"); }));
        ASSERT_FALSE(isGreeted()) << "too late to catch the lobby before its greeting";
    }

    bool isGreeted() const { return player.sees("tipBtn2") || player.sees("Button_1598"); }

    /// Longer than the lobby's entrance, after which its greeting comes.
    static constexpr double kEntrance = 2;

    const TempFolder data;
    Driver game{startOn(data.path())};
    TablePlayer player{game};
};

TEST_F(FirstLobby, TheGreetingWaitsForTheSavedDealsThatThePlayerOpened) {
    game.tap("Button_huigu");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("lv_replay"); }, 1));
    game.wait(kEntrance);
    EXPECT_FALSE(isGreeted()) << "the greeting came over the list";
    game.tap("Button_saveCards");
    EXPECT_TRUE(player.sees("selfsave_replay")) << "the list lost its tap";

    game.tap("Button_7392");
    EXPECT_TRUE(player.waitUntil([&] { return isGreeted(); }, 1));
    EXPECT_FALSE(player.sees("selfsave_replay"));
}

TEST_F(FirstLobby, TheGreetingWaitsForTheLostLinkToBeAnswered) {
    game.network(kNoNetwork);
    ASSERT_TRUE(seesTheLostNotice(player, 0.5));
    game.wait(kEntrance);
    EXPECT_FALSE(isGreeted()) << "the greeting came over the notice";

    game.network(kWifi);
    triesAgain(game, player);
    EXPECT_EQ(timesShown(player, kBackText, 20), 1);
    EXPECT_TRUE(isLoggedIn());
    EXPECT_TRUE(isGreeted());
}

TEST_F(Lobby, TheCommunityPageOpensInThePlatformsBrowserAndLeavesTheGameInReach) {
    opensSettings(game, player);
    testing::internal::CaptureStderr();
    game.tap("Button_buLuo");
    game.wait(0.2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(contentOf(fs::path(data.path()) / "pelm/outbox/page-1.txt"),
              Deployment::get().communityUrl + "\n");
    EXPECT_THAT(log, testing::Not(HasSubstr("WebView"))) << "a view of the game's own lies over it";

    // The panel is as it was, and the game takes the next taps.
    ASSERT_TRUE(player.sees("CheckBox_3"));
    game.tap("Button_close");
    EXPECT_TRUE(player.waitUntil([&] { return !player.sees("CheckBox_3"); }, 1));
    opensSettings(game, player);
}

TEST(Restart, TheSwitchesOfTheSettingsOutlastARestart) {
    const TempFolder data;
    const Switches chosen{.music = false, .effects = true, .vibration = false};
    EXPECT_TRUE(inAnotherStart([&] {
        Driver game(startOn(data.path()));
        TablePlayer player(game);
        ASSERT_TRUE(player.comesToLobby());
        opensSettings(game, player);
        EXPECT_EQ(seenSwitches(game, player), Switches{}) << "a first start";
        game.tap("CheckBox_1");
        game.tap("CheckBox_2");
        game.tap("CheckBox_3");
        game.tap("CheckBox_2");
        EXPECT_EQ(seenSwitches(game, player), chosen);
        quits(game, player);
    }));

    Driver game(startOn(data.path()));
    TablePlayer player(game);
    logsInByItself(game, player);
    EXPECT_EQ(engine::audio::musicVolume(), 0);
    EXPECT_FLOAT_EQ(engine::audio::effectsVolume(), 0.5f);
    opensSettings(game, player);
    EXPECT_EQ(seenSwitches(game, player), chosen);
    EXPECT_THAT(engine::files::missingResources(), IsEmpty());
}

/// The crash log of the game, wherever in the data folder it is kept; empty when there is none.
fs::path crashLogIn(const std::string& data) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().filename() == "taren_crashlog.txt") return entry.path();
    }
    return {};
}

TEST(Restart, ACrashLogIsUploadedAtTheNextStartAndThenDeleted) {
    const TempFolder data;
    EXPECT_TRUE(inAnotherStart([&] {
        Driver game(startOn(data.path()));
        TablePlayer player(game);
        ASSERT_TRUE(player.comesToLobby());
        control("reportCrash", "()V");
        game.wait(0.5);
        const std::string log = contentOf(LogReport::getCrashLogPath());
        EXPECT_THAT(log, HasSubstr("openid:player-" + std::to_string(kPlayer) + "\n"));
        const std::string name = log.substr(0, log.find('\n'));
        EXPECT_THAT(contentOf(fs::path(data.path()) / "pelm/outbox/crash-1.txt"), HasSubstr("note: " + name));
        quits(game, player);
    }));
    const fs::path local = crashLogIn(data.path());
    ASSERT_FALSE(local.empty()) << "no crash log was written";
    const std::string log = contentOf(local);
    const std::string name = log.substr(0, log.find('\n'));
    ASSERT_FALSE(name.empty());

    // The desktop's network is Wi-Fi, as the upload needs; it goes out as the logo comes up.
    Driver game(startOn(data.path()));
    game.wait(1);
    const fs::path uploaded = fs::path(data.path()) / "practice-server/crashlogs" / (name + ".txt");
    ASSERT_TRUE(fs::exists(uploaded)) << "the server kept nothing";
    EXPECT_EQ(contentOf(uploaded), log);
    EXPECT_FALSE(fs::exists(local));
}

}  // namespace
