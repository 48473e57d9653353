#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "JavaDevice.h"
#include "engine/scene/Director.h"
#include "server/PracticeServer.h"
#include "support/TempFolder.h"

/// A node as the player sees it.
struct SeenNode {
    std::string name;
    engine::Rect box;  ///< in window pixels from the top left
    bool touchable = false;
    std::optional<std::string> text;
    std::optional<int> card;  ///< of a card sprite: its CardByte, or 0 when it lies face down
    bool greyed = false;      ///< a card that may not be played
};

/// Runs the real game, Java half and resources included, with no display and on a clock that moves only in
/// `wait`. Points are window pixels from the top left. What cannot be done throws std::runtime_error.
/// Unless it is given a server, it runs a practice server of its own, on free ports and the same clock.
class Driver {
public:
    struct Options {
        /// With no data folder, a temporary one is used. The practice server keeps its accounts in the
        /// folder "practice-server" of it.
        HostOptions host;
        std::optional<long> seed;
        std::vector<std::string> vmOptions;
        /// The real time after which `wait` stops waiting for HTTP, until every request has ended.
        std::chrono::milliseconds httpPatience = std::chrono::seconds(5);
        /// Runs once the Java half has loaded the game, just before the launch.
        std::function<void()> beforeLaunch;
    };

    explicit Driver(Options options);

    /// HTTP runs in real time, so the clock stands still while requests are under way.
    void wait(double seconds);
    void tap(engine::Point pixel);
    /// Taps the centre of the top-most visible node of that name; whatever lies on top there gets the touch.
    void tap(const std::string& name);
    void drag(engine::Point from, engine::Point to);
    void back();
    /// Types into the field that has the keyboard.
    void type(const std::string& text);
    void background();
    void foreground();
    void network(int code);
    void shot(const std::string& file);

    /// The running scene's class; "" once the game has ended.
    std::string sceneName() const;
    /// Every node that can be seen, in drawing order.
    std::vector<SeenNode> nodes() const;
    /// The top-most visible node of that name.
    std::optional<SeenNode> find(const std::string& name) const;
    bool hasEnded() const { return m_director.hasEnded(); }
    /// The server in this process; null when the game uses another.
    practice::PracticeServer* server() { return m_server ? &*m_server : nullptr; }

private:
    void send(engine::Input input);
    void startServer(HostOptions& host, std::optional<long> seed);
    void pointAtServer();
    void runFrame();
    void awaitHttp();

    engine::Director& m_director = engine::Director::getInstance();
    TempFolder m_temporaryData;
    std::optional<practice::PracticeServer> m_server;  // outlives the game, which may still say goodbye
    std::optional<JavaDevice> m_device;
    double m_framesOwed = 0;
    const std::chrono::milliseconds m_httpPatience;
    bool m_httpIsOverdue = false;
};
