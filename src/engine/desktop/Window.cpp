#include "engine/desktop/Window.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using KeyCode = EventKeyboard::KeyCode;

// Waking up is all that a still screen costs, so it gets fewer frames until it changes or input comes. A
// tenth of a second is soon enough: a screen that changes a few times a second, as the auction's clock does,
// spends most of it at the idle rate, and a movement changes every frame.
constexpr int kFramesUntilIdle = 6;
constexpr int kIdleFrameMillis = 50;

// The frame keeps the size that the window opened with. A resized window shows it scaled, with bars.
class Window final : public Display {
public:
    Window(Size size, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer, Showing showing)
        : Display(size), m_window(std::move(window)), m_canvas(canvasFor(std::move(renderer), showing)) {}

    void run() {
        auto nextFrame = std::chrono::steady_clock::now();
        int stillFrames = 0;
        while (!m_closed && !m_director.hasEnded()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            const uint64_t paintsBefore = paintCount();
            m_director.runFrame();
            followKeyboard();

            stillFrames = paintCount() == paintsBefore ? std::min(stillFrames + 1, kFramesUntilIdle) : 0;
            nextFrame = std::max(nextFrame + Clock::kFrame, std::chrono::steady_clock::now());
            if (stillFrames == kFramesUntilIdle && SDL_WaitEventTimeout(nullptr, kIdleFrameMillis))
                stillFrames = 0;
            std::this_thread::sleep_until(nextFrame);
        }
    }

private:
    Canvas& canvas() override { return m_canvas; }

    // In place, the renderer paints the window's surface, and the boxes that changed go to the screen.
    Canvas canvasFor(SdlPtr<SDL_Renderer> renderer, Showing showing) {
        if (showing == Showing::Whole) return Canvas(std::move(renderer));
        return {std::move(renderer), [this](std::span<const SDL_Rect> boxes) {
                    if (SDL_UpdateWindowSurfaceRects(m_window.get(), boxes.data(),
                                                     static_cast<int>(boxes.size())) != 0 &&
                        !std::exchange(m_showFailed, true))
                        logError("cannot show the window's surface: ", SDL_GetError());
                }};
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: m_closed = true; break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_RENDER_TARGETS_RESET: targetsReset(); break;
            case SDL_RENDER_DEVICE_RESET:
                m_canvas.dropTextures();
                invalidate();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                      event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK)
                    touch(TouchPhase::Moved, event.motion.x, event.motion.y);
                break;
            case SDL_KEYDOWN: pressKey(event.key.keysym.sym); break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) m_director.post(KeyInput{KeyCode::Back});
                break;
            case SDL_TEXTINPUT: m_director.post(TextInput{event.text.text}); break;
            case SDL_TEXTEDITING:
                m_director.post(TextInput{.text = event.edit.text, .composing = true});
                break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: m_director.setInBackground(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: m_director.setInBackground(false); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: invalidate(); break;
        }
    }

    void pressKey(SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) m_director.post(KeyInput{KeyCode::Backspace});
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) m_director.post(KeyInput{KeyCode::Enter});
    }

    void touch(TouchPhase phase, int x, int y) {
        const Point inWindow{static_cast<float>(x), static_cast<float>(y)};
        if (const auto toFrame = frameToWindow().inverse())
            m_director.post(TouchInput{phase, toFrame->apply(inWindow)});
    }

    Transform frameToWindow() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window.get(), &width, &height);
        const Rect shown = fitInside(frameSize(), {static_cast<float>(width), static_cast<float>(height)});
        const float scale = shown.width / frameSize().width;
        return {{scale, 0}, {0, scale}, shown.origin()};
    }

    // The input method is on exactly while a text field has the keyboard.
    void followKeyboard() {
        const KeyboardClient* client = m_director.getKeyboardClient();
        const Rect box =
            client ? (frameToWindow() * m_director.getView()->toPixels()).bounds(client->inputBox()) : Rect{};
        if (std::exchange(m_inputBox, box) == box) return;
        if (!client) return SDL_StopTextInput();
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        const SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                            static_cast<int>(box.height)};
        SDL_SetTextInputRect(&area);
    }

    Director& m_director = Director::getInstance();
    SdlPtr<SDL_Window> m_window;
    Canvas m_canvas;
    Rect m_inputBox;
    bool m_closed = false;
    bool m_showFailed = false;
};

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Whether the renderer is a GL whose pixels the processor makes, as where there is no graphics device.
bool isGlOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl") ||
        !SDL_GL_GetCurrentContext())
        return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* named = getString ? getString(kGlRenderer) : nullptr;
    if (!named) return false;
    std::string name(reinterpret_cast<const char*>(named));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view kSoftwareGls[] = {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"};
    return std::ranges::any_of(kSoftwareGls,
                               [&](std::string_view gl) { return name.find(gl) != std::string::npos; });
}

int softwareRenderer() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software")
            return index;
    }
    return -1;
}

// A GL on the processor paints and sends every frame whole, though a frame of the auction changes in a few
// small boxes; SDL's own renderer paints the window's surface in place, and sends only those. A render driver
// that the environment names is kept.
SdlPtr<SDL_Renderer> openRenderer(SDL_Window* window, Showing& showing) {
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (renderer && !isSoftware(renderer.get()) && isGlOnProcessor(renderer.get()) &&
        !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        renderer.reset();  // a window has one renderer at a time
        renderer.reset(SDL_CreateRenderer(window, softwareRenderer(), 0));
        if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    }
    showing = renderer && isSoftware(renderer.get()) ? Showing::InPlace : Showing::Whole;
    return renderer;
}

// With no screen SDL falls back on drivers that show nothing, and the game would run unseen.
bool startVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's surface is then the window system's own memory, and not one more texture of a GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

std::string runInWindow(const WindowOptions& options) {
    if (!startVideo()) return "There is no display to open a window on. Run the game from a desktop.";

    SdlPtr<SDL_Window> handle(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, static_cast<int>(options.size.width),
                                               static_cast<int>(options.size.height),
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    Showing showing = Showing::Whole;
    SdlPtr<SDL_Renderer> renderer = handle ? openRenderer(handle.get(), showing) : nullptr;
    if (!renderer) return std::string("Cannot open a window: ") + SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    log(LogLevel::Info, "window: painted by ", info.name,
        showing == Showing::InPlace ? ", in place" : ", whole");
    SDL_SetWindowMinimumSize(handle.get(), kSmallestWindowSide, kSmallestWindowSide);
    if (const Bitmap icon = Bitmap::decode(files::readResource(options.icon).value_or("")); !icon.isEmpty()) {
        SDL_SetWindowIcon(handle.get(), asSurface(icon).get());
    }
    SDL_StopTextInput();

    auto owned = std::make_unique<Window>(options.size, std::move(handle), std::move(renderer), showing);
    Window& window = *owned;
    if (!Director::getInstance().launch(std::move(owned))) return "The game could not start.";
    window.run();
    return "";
}

}  // namespace engine
