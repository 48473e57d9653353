/*
 * Runs the game by hand, frame by frame, on a clock that it has taken over. Taps, drags, keys and
 * text go through `send`, which posts one input and runs one frame while the clock stands still;
 * `wait` is what advances the clock here. Each frame brings the practice server, if this object
 * started one, and the device to the current time before the director runs. `nodes` and `find`
 * report what is drawn, in the same pixels that `tap` takes.
 */
#include "support/driver/Driver.h"

#include <cxxabi.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "Require.h"
#include "bridge/cards/KfzTile.h"
#include "core/Deployment.h"
#include "core/Random.h"
#include "engine/audio/Audio.h"
#include "engine/base/EngineThread.h"
#include "engine/http/HttpClient.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// `wait` counts frames at this rate but advances by `Clock::kFrame`, so the two must agree for a
// second to last a second.
constexpr int kFramesPerSecond = 60;
constexpr int kDragSteps = 8;
// A seeded run starts on the same date every time, since the game reads that too.
constexpr std::chrono::sys_days kSeededDate = 2026y / 1 / 1;

// A button without a title has no text at all, while an empty label gives an empty string.
std::optional<std::string> textOf(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) return rich->getString();
    const auto* button = dynamic_cast<const Button*>(&node);
    if (button && !button->getTitle().empty()) return button->getTitle();
    return std::nullopt;
}

}  // namespace

Driver::Driver(Options options) : m_httpPatience(options.httpPatience) {
    // Comes first, because the server's start date and the device's time are both read from this
    // clock.
    Clock::takeOver(options.seed ? kSeededDate + 4h : std::chrono::system_clock::now());
    if (options.seed) fixRandomSeed(*options.seed);
    audio::setSilent(true);
    if (options.host.dataFolder.empty()) options.host.dataFolder = m_temporaryData.path();
    // Must come before the device is made: it writes the server's address into the host options
    // that the device receives. It also needs the data folder chosen above.
    if (options.host.serverHost.empty()) startServer(options.host, options.seed);

    m_device.emplace(options.host, JavaDevice::Time::ByHand, options.vmOptions);
    pointAtServer();
    // Runs after the server's addresses are set, so a test can still replace them before the game
    // starts.
    if (options.beforeLaunch) options.beforeLaunch();
    require(m_director.launch(makeOffscreenDisplay(options.host.size)), "the game could not start");
    runFrame();
}

// Changes `host` in place. `started` is the wall time at which the steady clock stood at 0, the
// origin of the times that `runFrame` passes to `step`.
void Driver::startServer(HostOptions& host, std::optional<long> seed) {
    // The server follows the game's clock, so that it dates what it keeps as the game does.
    m_server.emplace(practice::PracticeServer::Options{
        .dataFolder = std::filesystem::path(host.dataFolder) / "practice-server",
        .seed = seed ? static_cast<uint32_t>(*seed) : 0,
        .started = Clock::wallTime() - Clock::steadyTime()});
    host.serverHost = "127.0.0.1";
    host.serverPort = m_server->port();
}

// The settings are read once the resources can be found, so this comes after the device has prepared them.
void Driver::pointAtServer() {
    // With a server of the caller's own, the deployment settings stay as they are.
    if (!m_server) return;
    const std::string web = "http://127.0.0.1:" + std::to_string(m_server->httpPort());
    Deployment& deployment = Deployment::get();
    deployment.logUploadUrl = deployment.forumUrl = web;
    deployment.refererBase = web + "/feedback";
}

void Driver::wait(double seconds) {
    // The comparison rejects NaN, and the second test rejects infinity, which would never be paid
    // off below.
    require(seconds >= 0 && std::isfinite(seconds), "the time must be 0 or more");
    // The remainder carries over to the next call, so short waits add up. Three waits of 0.01 s
    // owe 0.6 frames each: the first runs one and leaves -0.4, the second reaches 0.2 and runs
    // none, the third reaches 0.8 and runs one.
    for (m_framesOwed += seconds * kFramesPerSecond; m_framesOwed >= 0.5; --m_framesOwed) {
        awaitHttp();
        Clock::advance(Clock::kFrame);
        runFrame();
    }
}

void Driver::tap(Point pixel) {
    send(TouchInput{TouchPhase::Began, pixel});
    // The press alone may end the game, and `send` would then throw.
    if (!hasEnded()) send(TouchInput{TouchPhase::Ended, pixel});
}

void Driver::tap(const std::string& name) {
    const auto node = find(name);
    require(node.has_value(), "no visible node is named " + name);
    // The tap goes to a point, not to the node itself.
    tap(node->box.centre());
}

void Driver::drag(Point from, Point to) {
    send(TouchInput{TouchPhase::Began, from});
    // The last move already lies on `to`, so the release adds no movement. A whole drag is ten
    // frames with no time passing.
    for (int step = 1; step <= kDragSteps; ++step) {
        send(TouchInput{TouchPhase::Moved, interpolate(from, to, static_cast<float>(step) / kDragSteps)});
    }
    send(TouchInput{TouchPhase::Ended, to});
}

void Driver::back() {
    send(KeyInput{EventKeyboard::KeyCode::Back});
}

void Driver::type(const std::string& text) {
    require(m_director.getKeyboardClient(), "no field has the keyboard");
    send(TextInput{text});
}

void Driver::background() {
    m_director.setInBackground(true);
    runFrame();
}

void Driver::foreground() {
    m_director.setInBackground(false);
    runFrame();
}

void Driver::network(int code) {
    m_device->setNetworkCode(code);
    runFrame();
}

void Driver::shot(const std::string& file) {
    require(m_director.snapshot().save(file), "cannot write " + file);
}

std::string Driver::sceneName() const {
    const Scene* scene = m_director.getRunningScene();
    if (!scene || hasEnded()) return "";
    // The demangled name is allocated with malloc, so it must go back through `std::free`.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

std::vector<SeenNode> Driver::nodes() const {
    std::vector<SeenNode> seen;
    const auto add = [&](const Node& node) {
        const auto* card = dynamic_cast<const KfzTileBase*>(&node);
        seen.push_back({node.getName(), m_director.getView()->toPixels().bounds(node.getWorldBox()),
                        node.isTouchEnabled(), textOf(node),
                        card ? std::optional<int>(card->getValue()) : std::nullopt, card && card->isMask()});
    };
    // Either root may be null. The cover comes after the scene, which `find` relies on.
    for (Node* root : {static_cast<Node*>(m_director.getRunningScene()), m_director.getCover()}) {
        if (root && !hasEnded()) forEachDrawn(*root, add);
    }
    return seen;
}

std::optional<SeenNode> Driver::find(const std::string& name) const {
    const auto all = nodes();
    // Searches from the end, so of two nodes with the same name the later one wins, and one in the
    // cover beats one in the scene.
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const SeenNode& node) { return node.name == name; });
    return found == all.rend() ? std::nullopt : std::optional(*found);
}

void Driver::send(Input input) {
    require(!hasEnded(), "the game has ended");
    m_director.post(std::move(input));
    runFrame();
}

void Driver::runFrame() {
    // Once the game has ended, a `wait` in progress runs out quietly, whereas `send` throws.
    if (hasEnded()) return;
    if (m_server) m_server->step(std::chrono::duration_cast<practice::Millis>(Clock::steadyTime()));
    m_device->advanceTo(Clock::steadyTime());
    m_director.runFrame(Director::Paint::No);
}

// Answers are delivered without frames, so the number of frames in a run does not depend on the network.
void Driver::awaitHttp() {
    if (hasEnded() || m_director.isInBackground()) return;
    // Real time, because the game's clock stands still during this loop.
    const auto deadline = std::chrono::steady_clock::now() + m_httpPatience;
    const EngineLock lock;
    while (!HttpClient::isIdle() && !m_httpIsOverdue && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        runPostedTasks();
    }
    // A request that outlasts the patience is waited for once, not again before every frame; with
    // a hung request, one second of `wait` would otherwise cost sixty times the patience. Waiting
    // resumes after the client has been seen idle.
    m_httpIsOverdue = !HttpClient::isIdle();
}
