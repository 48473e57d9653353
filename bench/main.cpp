// bench: measures the game in an optimised build and prints each figure beside its goal.
//
//   bench [--boards N]
//
// Each measurement runs in a process of its own, since a process can start the game only once.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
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

// The quads drawn straight with SDL: one texture an image, uploaded once, and no more than a copy a quad.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, const DrawList& list) : m_renderer(renderer), m_list(list) {
        for (const Quad& quad : list.quads) {
            if (!quad.picture || m_textures.contains(quad.picture.image().get())) continue;
            const Bitmap bitmap = quad.picture.image()->render(1);
            m_textures[quad.picture.image().get()] =
                SdlPtr<SDL_Texture>(SDL_CreateTextureFromSurface(renderer, asSurface(bitmap).get()));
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

    const char* driver = std::getenv("DISPLAY") ? "x11" : "offscreen";
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    WindowDisplay display(renderer, {1136, 640});
    BareLoop bare(renderer, busiest);
    constexpr int kTimes = 200;
    display.paint(busiest);
    bare.paint();
    const nanoseconds engine = timeOf(kTimes, [&] { display.paint(busiest); });
    const nanoseconds plain = timeOf(kTimes, [&] { bare.paint(); });
    report("painting the busiest table frame / bare SDL", milliseconds(engine) / milliseconds(plain), "x",
           1.2, true,
           std::to_string(busiest.quads.size()) + " quads, " + std::to_string(milliseconds(engine)) +
               " ms vs " + std::to_string(milliseconds(plain)) + " ms, video " + driver + ", renderer " +
               info.name);
}

// Boards against the computer: the frames of the play, the speed, and the memory at board 20 and at the end.
void measureBoards(int boards) {
    std::vector<double> frames;
    Driver game(gameOptions());
    BenchPlayer player(game, [&](nanoseconds took, bool inPlay) {
        if (inPlay) frames.push_back(milliseconds(took));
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
    std::ranges::sort(frames);
    report("a frame's work without painting, 99th pct", frames.at(frames.size() * 99 / 100), "ms", 0.5, true,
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
    for (const auto& [button, name] : openings) {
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

// The CPU time of the game's own program over wall time, at the login screen.
void measureIdle(const std::string& program) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench-idle-" + std::to_string(::getpid()));
    const bool hidden = !std::getenv("DISPLAY");
    const pid_t child = ::fork();
    if (child == 0) {
        if (hidden) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), "--data", data.c_str(), nullptr);
        std::_Exit(127);
    }
    const auto cpu = [&] {
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i >= 14) ticks += std::stol(field);
        }
        return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    std::this_thread::sleep_for(6s);  // the logo, and the login screen settles
    const double before = cpu();
    const auto start = steady_clock::now();
    std::this_thread::sleep_for(5s);
    const double share = 100 * (cpu() - before) / duration<double>(steady_clock::now() - start).count();
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove_all(data);
    report("an idle login screen, share of one core", share, "%", 1, true,
           hidden ? "no display: a hidden window on the offscreen video driver" : "a real window");
}

}  // namespace

int main(int argc, char** argv) {
    int boards = 200;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--boards") boards = std::max(20, std::atoi(argv[i + 1]));
    }
    bool allRan = runApart(measureLaunch);
    allRan &= runApart(measurePainting);
    allRan &= runApart(measureOpenings);
    measureIdle((std::filesystem::canonical("/proc/self/exe").parent_path() / "duoduo-bridge").string());
    allRan &= runApart([&] { measureBoards(boards); });
    return allRan ? 0 : 1;
}
