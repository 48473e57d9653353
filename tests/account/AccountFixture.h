#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "account/LogReport.h"
#include "account/ManagePelm.h"
#include "engine/jni/Jni.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "platform/JavaHalf.h"
#include "support/Eventually.h"
#include "support/PostedMsgs.h"
#include "support/TempFolder.h"
#include "support/driver/Driver.h"
#include "ui/BaseScene.h"
#include "ui/Routes.h"

/// A screen that notes every app message that it is offered, with its parameter, and takes none.
class RecordingScene : public BaseScene {
public:
    explicit RecordingScene(PostedMsgs& seen) : m_seen(seen) {}
    int execute(Msg* msg) override {
        m_seen.push_back({msg->id, msg->param, std::string(msg->text())});
        return 0;
    }

private:
    PostedMsgs& m_seen;
};

inline std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Local time is China's, whatever the machine's, so that dates written in local time can be checked.
struct ChinaTime {
    ChinaTime() {
        setenv("TZ", "CST-8", 1);
        tzset();
    }
};

/// The whole game, with the desktop's platform SDK logging in practice account kPlayer, and the practice
/// server in the driver. The running screen is a RecordingScene, and opening the lobby is only counted.
/// The game starts at 2026-01-01 12:00 local time, and the fixture lets one second pass.
class AccountFixture : public testing::Test, private ChinaTime {
protected:
    static constexpr int kPlayer = 5;
    static constexpr int kNoNetwork = -1;
    static constexpr int kWifi = 8;
    static constexpr int kMobile = 4;

    AccountFixture() {
        engine::Director::getInstance().replaceScene(screen);
        game.wait(1);
        Routes::get().openLobby = [this] { ++lobbiesOpened; };
        seen.clear();
    }

    /// Makes the desktop's SDK answer otherwise.
    template <class... Args>
    void control(const char* method, const char* signature, const Args&... args) {
        ASSERT_TRUE(
            engine::jni::StaticCall(gJavaVM, {"com/marnet/pelm/desktop/SdkControl", method, signature})
                .run(args...));
    }

    bool waitUntil(auto condition) {
        return eventually([&] { return game.wait(0.05), condition(); });
    }
    /// The parameter of the next message of that id that the screen is offered; what came before it is
    /// forgotten.
    std::optional<uint32_t> awaitMsg(int id) {
        std::optional<uint32_t> param;
        waitUntil([&] {
            for (std::size_t i = 0; i < seen.size() && !param; ++i) {
                if (seen[i].id != id) continue;
                param = seen[i].param;
                seen.erase(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
            return param.has_value();
        });
        return param;
    }
    /// Lets the game and the SDK run a while, and gives the ids of what the screen was offered meanwhile.
    std::vector<int> idsAfterAWhile(double seconds = 1) {
        game.wait(seconds);
        std::vector<int> ids;
        for (const Posted& msg : std::exchange(seen, {})) ids.push_back(msg.id);
        return ids;
    }

    /// Logs in through the platform and the practice server; false if either refused.
    bool logIn(LoginType type) {
        pelm.setLoginType(type);
        if (!pelm.clickPimAuth()) return false;
        const auto sdkResult = awaitMsg(MSG_SDK_LOGIN_RESULT);
        const auto serverResult = awaitMsg(MSG_SERVER_LOGIN_RESULT);
        return sdkResult == 0u && serverResult == 0u && status() == LOGIN_STATUS_LOGGED_IN;
    }
    /// The link is lost, and the login with it, but the platform's stored login stays.
    void loseLink() {
        MsgSDK::Get()->requestDisconnSvr(false);
        game.wait(0.1);
        seen.clear();
    }

    /// Whether some visible node shows exactly that text.
    bool shows(const std::string& text) const {
        for (const SeenNode& node : game.nodes()) {
            if (node.text == text) return true;
        }
        return false;
    }

    static LoginStatus status() { return LoginModel::Get()->getLoginStatus(); }
    static std::string account() { return "player-" + std::to_string(kPlayer); }

    const TempFolder data;
    const std::filesystem::path outbox = std::filesystem::path(data.path()) / "pelm/outbox";
    Driver game{
        {.host = {.dataFolder = data.path(), .player = kPlayer}, .seed = 1, .vmOptions = {"-Xcheck:jni"}}};
    PostedMsgs seen;
    RecordingScene* screen = engine::create<RecordingScene>(seen);
    ManagePelm& pelm = ManagePelm::Get();
    LogReport& log = *LogReport::Get();
    int lobbiesOpened = 0;
};
