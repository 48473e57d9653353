#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameView.h"
#include "engine/scene/TouchRouter.h"

namespace engine {

/// Runs one scene at a time, frame by frame, on the display that the host gives it.
class Director {
public:
    /// The custom event that is raised in every frame, after the drawing.
    static constexpr std::string_view kAfterVisit = "after visit";

    static Director& getInstance();

    // For the game.

    void setApplication(std::unique_ptr<Application> application) { m_application = std::move(application); }

    /// Null until one is created.
    GameView* getView() { return m_view ? &*m_view : nullptr; }
    GameView& createView(std::string name);
    /// The screen in design units. The fit policies hide none of the window, so the two are the same.
    Size getWinSize() const { return m_view ? m_view->getVisibleSize() : Size{}; }
    Size getVisibleSize() const { return getWinSize(); }
    /// The same point measured from the top left.
    Point convertToUI(Point world) const { return {world.x, getWinSize().height - world.y}; }

    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// Takes effect after the scheduler's turn: in this frame, unless that turn is over. Null is ignored.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_scene; }
    /// Ends the run when this frame is over.
    void end() { m_ended = true; }

    /// While paused, frames go on but the scheduler does not.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// While stopped there are no frames, and the time that passes does not count.
    void stopAnimation() { m_animating = false; }
    void startAnimation();

    EventDispatcher& getEventDispatcher() { return m_events; }
    KeyboardClient* getKeyboardClient() const { return m_keyboardClient; }
    void setKeyboardClient(KeyboardClient* client) { m_keyboardClient = client; }

    /// Shows the number of quads and the frame's length in a corner.
    void setDisplayStats(bool shown) { m_statsShown = shown; }

    /// Paints the running scene, or the area of it, into a file under the writable path, at once.
    /// `done` is called in a later frame, with the file's full path.
    void captureScreen(const std::string& fileName,
                       std::function<void(bool saved, const std::string& path)> done,
                       std::optional<Rect> area = std::nullopt);

    // For the host. Each of these takes the EngineLock.

    enum class Paint { No, Yes };

    /// Takes the display, and launches the application if there is one.
    bool launch(std::unique_ptr<Display> display);
    /// Queues the input for the next frame.
    void post(Input input);
    /// Posted tasks, input, the scheduler, a pending scene replacement, drawing, the after-visit event,
    /// and the release of autoreleased objects. Changed settings are saved even while frames are stopped.
    void runFrame(Paint paint = Paint::Yes);
    void setInBackground(bool background);
    bool isInBackground() const { return m_inBackground; }
    /// Lays a picture over the whole screen, which hides the scene and takes its touches. "" removes it.
    void setCover(const std::string& pictureName);
    /// The screen as it is now.
    Bitmap snapshot();
    /// Destroys the scene and the application, stops the engine's services and gives up the display.
    void shutdown();

    Node* getCover() const { return m_cover; }
    bool hasEnded() const { return m_ended; }

private:
    void advance(Paint paint);
    void handle(const TouchInput& touch);
    void handle(const KeyInput& key);
    void handle(const TextInput& text);
    void switchTo(RefPtr<Scene> scene);
    const DrawList& record(bool withCover);

    std::unique_ptr<Application> m_application;
    std::unique_ptr<Display> m_display;
    std::optional<GameView> m_view;
    RefPtr<Scene> m_scene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Node> m_cover;
    EventDispatcher m_events;
    TouchRouter m_touches;
    KeyboardClient* m_keyboardClient = nullptr;
    std::vector<Input> m_input;
    DrawList m_drawList;
    Clock::Duration m_lastFrame{};
    double m_frameSeconds = 0;
    bool m_animating = false;
    bool m_paused = false;
    bool m_inBackground = false;
    bool m_ended = false;
    bool m_statsShown = false;
};

}  // namespace engine
