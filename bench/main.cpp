// bench: measures the game in an optimised build and prints each figure beside its goal.
//
//   bench [--boards N] [--only launch|painting|openings|idle|boards]
//
// Each measurement runs in a process of its own, since a process can start the game only once.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/Player.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Sdl.h"
#include "support/Notation.h"
#include "support/PresetFile.h"

using namespace std::chrono;
using namespace engine;

namespace {

const auto kProgramStart = steady_clock::now();

void report(const std::string& what, double figure, const char* unit, double goal, bool atMost,
            const std::string& note = "") {
    const bool ok = atMost ? figure <= goal : figure >= goal;
    std::printf("%-44s %10.3f %-4s goal %s %g %-4s %s%s%s\n", what.c_str(), figure, unit,
                atMost ? "<=" : ">=", goal, unit, ok ? "ok" : "over", note.empty() ? "" : "  ", note.c_str());
    std::fflush(stdout);
}

double milliseconds(nanoseconds time) {
    return duration<double, std::milli>(time).count();
}

// Resident memory in MB, from the line of /proc/self/status that has that key.
double memory(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

bool runApart(const std::function<void()>& measure) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 0;
        try {
            measure();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bench: %s\n", error.what());
            code = 1;
        }
        std::fflush(nullptr);
        std::_Exit(code);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

Driver::Options gameOptions() {
    return {.host = {.size = {1136, 640}}, .seed = 7};
}

void measureLaunch() {
    Driver game(gameOptions());
    Director::getInstance().runFrame(Director::Paint::Yes);
    report("launch to the first frame", duration<double>(steady_clock::now() - kProgramStart).count(), "s",
           0.5, true, "in-process start, the offscreen display");
}

// The scene as the director records it for its display.
DrawList recordFrame() {
    Director& director = Director::getInstance();
    DrawList list{director.getWinSize(), {}};
    Painter painter(list);
    director.getRunningScene()->visit(painter);
    return list;
}

/// The engine's own display, made to paint every time it is shown.
class WindowDisplay final : public Display {
public:
    WindowDisplay(SDL_Renderer* renderer, Size size)
        : Display(size), m_canvas(SdlPtr<SDL_Renderer>(renderer)) {}
    void paint(const DrawList& list) {
        invalidate();
        show(list);
    }

private:
    Canvas& canvas() override { return m_canvas; }
    Canvas m_canvas;
};

// The quads drawn straight with SDL: one texture an image, uploaded once, and no more than a copy a quad. Its
// textures are sampled smoothly, as the engine's are, so that both paint the same picture: sampling the
// nearest pixel is cheaper, but shows jagged edges wherever a picture is scaled.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, const DrawList& list) : m_renderer(renderer), m_list(list) {
        for (const Quad& quad : list.quads) {
            if (!quad.picture || m_textures.contains(quad.picture.image().get())) continue;
            const Bitmap bitmap = quad.picture.image()->render(1);
            SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, asSurface(bitmap).get()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            m_textures[quad.picture.image().get()] = std::move(texture);
        }
    }
    void paint() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
        const Rect view = fitInside(m_list.world, {static_cast<float>(width), static_cast<float>(height)});
        const float scale = view.width / m_list.world.width;
        const Transform toPixels{{scale, 0}, {0, -scale}, {view.x, view.maxY()}};
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        for (const Quad& quad : m_list.quads) {
            const SDL_Rect clip = whole(toPixels.bounds(quad.clip));
            const SDL_Rect box = whole((toPixels * quad.placement).bounds({0, 0, 1, 1}));
            SDL_RenderSetClipRect(m_renderer, &clip);
            if (!quad.picture) {
                SDL_SetRenderDrawColor(m_renderer, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
                SDL_RenderFillRect(m_renderer, &box);
                continue;
            }
            SDL_Texture* texture = m_textures[quad.picture.image().get()].get();
            const SDL_Rect source = whole(quad.picture.source());
            SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
            SDL_SetTextureAlphaMod(texture, quad.color.a);
            SDL_RenderCopy(m_renderer, texture, &source, &box);
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderPresent(m_renderer);
    }

private:
    static SDL_Rect whole(const Rect& box) {
        return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                static_cast<int>(box.height)};
    }
    SDL_Renderer* m_renderer;
    const DrawList& m_list;
    std::map<const Image*, SdlPtr<SDL_Texture>> m_textures;
};

template <class Paint>
nanoseconds timeOf(int times, Paint paint) {
    const auto start = steady_clock::now();
    for (int i = 0; i < times; ++i) paint();
    return (steady_clock::now() - start) / times;
}

void measurePainting() {
    Driver game(gameOptions());
    BenchPlayer player(game);
    if (!player.comesToComputerTable())
        throw std::runtime_error("the table against the computer did not open");
    // The busiest frame: every hand shown, and cards on the table.
    DrawList busiest;
    BenchPlayer watcher(game, [&](nanoseconds, bool inPlay) {
        if (inPlay) {
            DrawList frame = recordFrame();
            if (frame.quads.size() > busiest.quads.size()) busiest = std::move(frame);
        }
    });
    if (!watcher.playsBoard()) throw std::runtime_error("the board did not end");

    // A real window, as the game's own.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1136, 640, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    WindowDisplay display(renderer, {1136, 640});
    BareLoop bare(renderer, busiest);
    constexpr int kTimes = 200;
    display.paint(busiest);
    bare.paint();
    // By turns, so that the load of the machine weighs on both alike.
    nanoseconds engine{}, plain{};
    for (int i = 0; i < kTimes; ++i) {
        engine += timeOf(1, [&] { display.paint(busiest); }) / kTimes;
        plain += timeOf(1, [&] { bare.paint(); }) / kTimes;
    }
    report("painting the busiest table frame / bare SDL", milliseconds(engine) / milliseconds(plain), "x",
           1.2, true,
           std::to_string(busiest.quads.size()) + " quads, " + std::to_string(milliseconds(engine)) +
               " ms vs " + std::to_string(milliseconds(plain)) + " ms, a window on " +
               std::getenv("DISPLAY") + ", renderer " + info.name);
}

// Frame times by the microsecond, in a room of fixed size: a record that grew with every frame would itself
// be the memory that grows between two boards.
class FrameTimes {
public:
    void add(nanoseconds took) {
        ++m_counts[std::min<std::size_t>(duration_cast<microseconds>(took).count(), m_counts.size() - 1)];
        ++m_total;
    }
    uint64_t size() const { return m_total; }
    /// In milliseconds; the last microsecond stands for any longer time.
    double percentile(int share) const {
        const uint64_t rank = m_total * share / 100;
        uint64_t below = 0;
        for (std::size_t micros = 0; micros < m_counts.size(); ++micros) {
            if ((below += m_counts[micros]) > rank) return static_cast<double>(micros) / 1000;
        }
        return static_cast<double>(m_counts.size() - 1) / 1000;
    }

private:
    std::vector<uint64_t> m_counts = std::vector<uint64_t>(100'000);  // up to 0.1 s
    uint64_t m_total = 0;
};

// Boards against the computer: the frames of the play, the speed, and the memory at board 20 and at the end.
void measureBoards(int boards) {
    FrameTimes frames;
    Driver game(gameOptions());
    BenchPlayer player(game, [&](nanoseconds took, bool inPlay) {
        if (inPlay) frames.add(took);
    });
    if (!player.comesToComputerTable())
        throw std::runtime_error("the table against the computer did not open");
    const double gameStart = player.gameSeconds();
    const auto realStart = steady_clock::now();
    double atBoard20 = 0;
    for (int board = 1; board <= boards; ++board) {
        if (!player.playsBoard() || !player.leavesResult())
            throw std::runtime_error("board " + std::to_string(board));
        if (board == 20) atBoard20 = memory("VmRSS");
    }
    const double real = duration<double>(steady_clock::now() - realStart).count();
    const double atEnd = memory("VmRSS");
    report("a frame's work without painting, 99th pct", frames.percentile(99), "ms", 0.5, true,
           "one driver frame, Java half and server included; " + std::to_string(frames.size()) + " frames");
    report("peak memory under the driver", memory("VmHWM"), "MB", 128, true, "JVM in the process");
    report("memory change, board 20 to board " + std::to_string(boards),
           100 * (atEnd - atBoard20) / atBoard20, "%", 5, true,
           std::to_string(atBoard20) + " MB to " + std::to_string(atEnd) + " MB");
    report("a board under the driver, times real time", (player.gameSeconds() - gameStart) / real, "x", 400,
           false, std::to_string(boards) + " boards in " + std::to_string(real) + " s");
}

// From the lobby, the cost of opening one scene or pop-up: the tap, and the longest frame of the second after
// it.
void measureOpening(const std::string& button, double& worst) {
    Driver game(gameOptions());
    nanoseconds longest{};
    BenchPlayer player(game, [&](nanoseconds took, bool) { longest = std::max(longest, took); });
    const auto frameWatch = [&](const std::function<void()>& trigger) {
        player.pass(1);
        longest = {};
        const auto start = steady_clock::now();
        trigger();
        const nanoseconds tapped = steady_clock::now() - start;
        player.pass(1);
        return milliseconds(tapped + longest);
    };
    if (button == "login_pim") {
        if (!player.waitUntil([&] { return player.sees("login_pim"); })) throw std::runtime_error("no login");
        worst = frameWatch([&] { game.tap("login_pim"); });
        return;
    }
    if (!player.comesToLobby()) throw std::runtime_error("the lobby did not open");
    worst = frameWatch([&] { game.tap(button); });
}

void measureOpenings() {
    // The lobby after the login, then what the lobby opens.
    const std::vector<std::pair<std::string, std::string>> openings = {{"login_pim", "lobby"},
                                                                       {"Button_danjichang", "table"},
                                                                       {"Button_shezhi", "settings"},
                                                                       {"Button_paihangbang", "rank list"},
                                                                       {"Button_huigu", "saved deals"},
                                                                       {"ImageView_icon", "profile"},
                                                                       {"Button_match", "contest centre"},
                                                                       {"Button_xinshouJC", "tutorial"}};
    double worst = 0;
    std::string worstName, all;
    for (const auto& opening : openings) {
        const std::string& button = opening.first;
        const std::string& name = opening.second;
        // One start of the game each, shared through a pipe.
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        const bool ran = runApart([&] {
            double figure = 0;
            measureOpening(button, figure);
            if (::write(ends[1], &figure, sizeof figure) != sizeof figure) std::_Exit(1);
        });
        double figure = -1;
        ::close(ends[1]);
        if (!ran || ::read(ends[0], &figure, sizeof figure) != sizeof figure) figure = -1;
        ::close(ends[0]);
        char part[64];
        std::snprintf(part, sizeof part, "%s%s %.1f", all.empty() ? "" : ", ", name.c_str(), figure);
        all += figure < 0 ? (all.empty() ? "" : ", ") + name + " failed" : part;
        if (figure > worst) worst = figure, worstName = name;
    }
    report("opening any scene or pop-up, worst (" + worstName + ")", worst, "ms", 50, true, all);
}

// A program started with these arguments, its standard output on a pipe and its standard error in a file, if
// one is named; stopped when this ends. It should say little on its output, as nobody reads past its first
// line.
class Program {
public:
    Program(const std::string& path, const std::vector<std::string>& arguments,
            const std::vector<std::pair<std::string, std::string>>& environment = {},
            const std::string& errors = "") {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            if (!errors.empty()) {
                const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                if (file < 0 || ::dup2(file, STDERR_FILENO) < 0) std::_Exit(126);
            }
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(path.c_str())};
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(path.c_str(), argv.data());
            std::_Exit(127);
        }
        ::close(ends[1]);
        m_output = ::fdopen(ends[0], "r");
    }
    ~Program() {
        if (m_pid > 0 && ::kill(m_pid, SIGTERM) == 0) ::waitpid(m_pid, nullptr, 0);
        if (m_output) std::fclose(m_output);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return m_pid; }
    std::string firstLine() {
        char line[256] = "";
        return m_output && std::fgets(line, sizeof line, m_output) ? line : "";
    }
    /// Its first line, once it has ended by itself; false when it failed.
    bool runsToEnd(std::string& line) {
        line = firstLine();
        int status = 0;
        const bool ended = ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid = -1;
    std::FILE* m_output = nullptr;
};

// The processor time that the threads of the process have had so far, in seconds, to the nanosecond: the
// clock ticks of /proc/PID/stat are too coarse for a share of one per cent.
double processorTime(pid_t process) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    std::error_code failure;
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, failure)) {
        std::ifstream stat(task.path() / "schedstat");
        if (double nanos = 0; stat >> nanos) seconds += nanos / 1e9;
    }
    return seconds;
}

// The share of one core that the process takes over that many seconds, every thread counted.
double shareOfCore(pid_t process, seconds length) {
    const double before = processorTime(process);
    const auto start = steady_clock::now();
    std::this_thread::sleep_for(length);
    return 100 * (processorTime(process) - before) / duration<double>(steady_clock::now() - start).count();
}

// The way to the table against the computer, as the driver finds it on a fresh game: the taps from the login
// button to the table's start button, then the start button itself, and the game time from that tap to the
// player's first call.
struct WayToTable {
    std::vector<BenchPlayer::Tap> toTable;
    BenchPlayer::Tap start{};
    double untilCall = 0;
};

WayToTable findWayToTable() {
    Driver game(gameOptions());
    BenchPlayer player(game);
    player.keepTaps();
    WayToTable way;
    if (!player.comesToComputerTable())
        throw std::runtime_error("the table against the computer did not open");
    way.toTable = player.taps();
    player.tap("Button_begin");
    way.start = player.taps().back();
    if (!player.waitUntil([&] { return player.isToCall(); }))
        throw std::runtime_error("the player was not asked for a call");
    way.untilCall = player.gameSeconds() - way.start.gameSeconds;
    return way;
}

// Found in a process of its own, which starts the game in-process as the driver does.
WayToTable wayToTableApart() {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    const bool ran = runApart([&] {
        const WayToTable way = findWayToTable();
        const std::size_t count = way.toTable.size();
        const auto send = [&](const void* data, std::size_t size) {
            if (::write(ends[1], data, size) != static_cast<ssize_t>(size)) std::_Exit(1);
        };
        send(&count, sizeof count);
        send(way.toTable.data(), count * sizeof(BenchPlayer::Tap));
        send(&way.start, sizeof way.start);
        send(&way.untilCall, sizeof way.untilCall);
    });
    ::close(ends[1]);
    WayToTable way;
    std::size_t count = 0;
    const auto take = [&](void* data, std::size_t size) {
        return ::read(ends[0], data, size) == static_cast<ssize_t>(size);
    };
    bool whole = ran && take(&count, sizeof count) && count < 64;
    way.toTable.resize(whole ? count : 0);
    whole = whole && take(way.toTable.data(), count * sizeof(BenchPlayer::Tap)) &&
            take(&way.start, sizeof way.start) && take(&way.untilCall, sizeof way.untilCall);
    ::close(ends[0]);
    if (!whole) throw std::runtime_error("the way to the table against the computer was not found");
    return way;
}

// A real click in the game's window, a player's tap.
void click(const std::string& display, const std::string& window, engine::Point at) {
    std::string said;
    Program xdotool("/usr/bin/xdotool",
                    {"mousemove", "--window", window, std::to_string(static_cast<int>(at.x)),
                     std::to_string(static_cast<int>(at.y)), "click", "1"},
                    {{"DISPLAY", display}});
    if (!xdotool.runsToEnd(said)) throw std::runtime_error("xdotool could not click in the game's window");
}

// What the last line of the game's log that has this start says after it.
std::string lastSaid(const std::filesystem::path& log, std::string_view start) {
    std::ifstream lines(log);
    std::string said;
    for (std::string line; std::getline(lines, line);) {
        if (const auto at = line.find(start); at != std::string::npos) said = line.substr(at + start.size());
    }
    return said;
}

// The last screen that the game's log names.
std::string lastScene(const std::filesystem::path& log) {
    return lastSaid(log, "I/engine: scene ");
}

// The game's own program in a real window, beside a practice server as ./run starts it: its processor time
// over wall time on three still screens, the login, and the table against the computer before its start and
// while it waits for the player's call. With no server a refused connect is tried again at every tick, which
// is not the idle a player sees. The player's taps are real clicks, where and after what game time the driver
// made them, and later by a margin, since the real game starts slower than the driver.
void measureIdle(const std::filesystem::path& folder, const std::string& display) {
    constexpr auto kLength = 10s;
    constexpr auto kMargin = 1500ms;
    const WayToTable way = wayToTableApart();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench-idle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    const std::filesystem::path log = data / "game.log";
    Program server((folder / "practice-server").string(),
                   {"--port", "0", "--http-port", "0", "--data", (data / "server").string()});
    int port = 0, httpPort = 0;
    if (std::sscanf(server.firstLine().c_str(), "practice-server: game 127.0.0.1:%d, http 127.0.0.1:%d",
                    &port, &httpPort) != 2)
        throw std::runtime_error("the practice server did not start");
    const std::string web = "http://127.0.0.1:" + std::to_string(httpPort);
    double login = 0, beforeStart = 0, toCall = 0;
    {
        Program game((folder / "duoduo-bridge").string(),
                     {"--data", (data / "game").string(), "--server", "127.0.0.1:" + std::to_string(port)},
                     {{"DISPLAY", display}, {"DUODUO_LOG_UPLOAD_URL", web}, {"DUODUO_FORUM_URL", web}},
                     log.string());
        std::this_thread::sleep_for(6s);  // the logo, and the login screen settles
        login = shareOfCore(game.pid(), kLength);

        std::string window;
        Program search("/usr/bin/xdotool", {"search", "--onlyvisible", "--pid", std::to_string(game.pid())},
                       {{"DISPLAY", display}});
        if (!search.runsToEnd(window) || window.empty()) throw std::runtime_error("no window of the game's");
        window.erase(window.find_first_not_of("0123456789"));
        double lastTap = way.toTable.empty() ? 0 : way.toTable.front().gameSeconds;
        for (const BenchPlayer::Tap& tap : way.toTable) {
            std::this_thread::sleep_for(duration<double>(tap.gameSeconds - lastTap) + kMargin);
            click(display, window, tap.at);
            lastTap = tap.gameSeconds;
        }
        std::this_thread::sleep_for(3s);  // the table opens, and settles
        if (const std::string scene = lastScene(log); scene != "SingleGameScene")
            throw std::runtime_error("the table against the computer did not open, but " + scene);
        beforeStart = shareOfCore(game.pid(), kLength);

        click(display, window, way.start.at);
        std::this_thread::sleep_for(duration<double>(way.untilCall) + 2 * kMargin);
        toCall = shareOfCore(game.pid(), kLength);
        if (const std::string scene = lastScene(log); scene != "SingleGameScene")
            throw std::runtime_error("the table against the computer closed, for " + scene);
    }
    // How the window paints: in place on its surface, or whole through a GL.
    const std::string painted = lastSaid(log, "I/engine: window: ");
    std::filesystem::remove_all(data);
    const std::string where =
        "a real window on " + display + " (" + painted + "), the practice server beside it";
    report("an idle login screen, share of one core", login, "%", 1, true, where);
    report("an idle computer table before the start", beforeStart, "%", 1, true, where);
    report("an idle computer table, the player to call", toCall, "%", 1, true,
           "the turn clock counting down in it");
}

// The display to paint on: this one's, or else a virtual X server of our own, whose number it tells.
std::unique_ptr<Program> startDisplay(std::string& display) {
    if (const char* own = std::getenv("DISPLAY"); own && *own) {
        display = own;
        return nullptr;
    }
    auto server = std::make_unique<Program>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    const std::string number = server->firstLine();
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0])))
        throw std::runtime_error("no display, and Xvfb did not start");
    display = ":" + number.substr(0, number.find_first_not_of("0123456789"));
    return server;
}

}  // namespace

int main(int argc, char** argv) {
    int boards = 200;
    std::string only;  // one measurement alone, for a profiler
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--boards") boards = std::max(20, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--only") only = argv[i + 1];
    }
    // Times are real times: a machine that is busy with other work makes them longer.
    std::ifstream load("/proc/loadavg");
    double average = 0;
    load >> average;
    std::printf("%u cores, load average %.1f\n", std::thread::hardware_concurrency(), average);
    const auto selected = [&](const std::string& name) { return only.empty() || only == name; };
    // The launch first, before the display server starts beside it.
    bool allRan = !selected("launch") || runApart(measureLaunch);
    std::string display;
    std::unique_ptr<Program> displayServer;
    try {
        displayServer = startDisplay(display);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::vector<std::pair<std::string, std::function<void()>>> measurements = {
        {"painting",
         [&] {
             setenv("DISPLAY", display.c_str(), 1);
             measurePainting();
         }},
        {"openings", measureOpenings},
        {"idle", [&] { measureIdle(self, display); }},
        {"boards", [&] { measureBoards(boards); }},
    };
    for (const auto& [name, measure] : measurements) {
        if (selected(name)) allRan &= runApart(measure);
    }
    return allRan ? 0 : 1;
}
