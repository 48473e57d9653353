#include "bench/Player.h"

#include <thread>

#include "engine/base/EngineThread.h"
#include "engine/http/HttpClient.h"
#include "support/Notation.h"
#include "support/PresetFile.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kGlance = 0.25;
constexpr auto kHttpPatience = std::chrono::seconds(5);

using Now = std::chrono::steady_clock;

// Lets the transfers in flight finish, as the driver does before each frame, and gives the time that their
// answers took on the engine thread. The wait for the other end is no work of the game's: the game itself
// never waits, and paints on while a picture is on its way.
std::chrono::nanoseconds awaitHttp() {
    std::chrono::nanoseconds handled{};
    const auto deadline = Now::now() + kHttpPatience;
    const engine::EngineLock lock;
    while (!engine::HttpClient::isIdle() && Now::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto start = Now::now();
        engine::runPostedTasks();
        handled += Now::now() - start;
    }
    return handled;
}

// Only the player's hand holds a suit long enough to outbid the others, so the player declares four spades.
constexpr const char* kDeal = "AKQJT98.A2.K3.Q4 76.KQJT.QJT9.KJT 54.987.A876.A987 32.6543.542.6532";

}  // namespace

void BenchPlayer::pass(double seconds) {
    for (double left = seconds; left > kFrame / 2; left -= kFrame) {
        const std::chrono::nanoseconds answering = awaitHttp();
        const auto start = Now::now();
        m_game.wait(kFrame);
        if (m_onFrame) m_onFrame(Now::now() - start + answering, m_inPlay);
        m_gameSeconds += kFrame;
    }
}

bool BenchPlayer::waitUntil(const std::function<bool()>& happened, double seconds) {
    for (; !happened(); seconds -= kGlance) {
        if (seconds <= 0) return false;
        pass(kGlance);
    }
    return true;
}

void BenchPlayer::tap(const std::string& name) {
    if (const auto node = m_keepsTaps ? m_game.find(name) : std::nullopt) {
        const engine::Rect& box = node->box;
        m_taps.push_back({m_gameSeconds, {box.x + box.width / 2, box.y + box.height / 2}});
    }
    m_game.tap(name);
}

bool BenchPlayer::comesToLobby() {
    if (!waitUntil([&] { return sees("login_pim") || m_game.sceneName() == "StartScene"; })) return false;
    if (m_game.sceneName() == "LoginScene") tap("login_pim");
    if (!waitUntil([&] { return m_game.sceneName() == "StartScene"; })) return false;
    pass(2);  // the lobby slides in, and its first pop-up follows
    for (const char* laterButton : {"tipBtn2", "Button_1598"}) {
        if (sees(laterButton)) tap(laterButton);
    }
    return sees("Button_danjichang");
}

bool BenchPlayer::comesToComputerTable() {
    if (!comesToLobby()) return false;
    tap("Button_danjichang");
    return waitUntil([&] { return m_game.sceneName() == "SingleGameScene" && sees("Button_begin"); });
}

bool BenchPlayer::playsBoard() {
    if (!sees("Button_begin")) return false;
    presetFile::writeDeal(notation::deal(kDeal));
    tap("Button_begin");
    bool opened = false;
    while (waitUntil([&] { return isToCall() || sees("Button_callRecord"); }) && isToCall()) {
        for (const char* key : opened ? std::vector<const char*>{"Button_Pass"}
                                      : std::vector<const char*>{"Button_4", "Button_Hei"}) {
            tap(key);
        }
        opened = true;
    }
    m_inPlay = true;
    while (waitUntil([&] { return isToPlay() || sees("Button_close"); }) && !sees("Button_close")) {
        pass(0.75);  // the hand closes its last gap
        if (!isToPlay()) continue;
        const std::string pair = sees("Button_out2") ? "2" : "";
        tap("Button_tip" + pair);
        tap("Button_out" + pair);
    }
    m_inPlay = false;
    return sees("Button_close");
}

bool BenchPlayer::leavesResult() {
    tap("Button_close");
    return waitUntil([&] { return sees("Button_begin"); });
}
