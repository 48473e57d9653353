/*
 * Runs the engine's frames and owns the current scene, the cover and the queued input. launch sets
 * the display and calls the application; after that each runFrame handles tasks and input, updates
 * the scheduler, switches scenes and draws. Public calls such as post, runFrame and
 * setInBackground take the engine lock before they touch the shared state. shutdown takes things
 * down in order and resets the director.
 */
#include "engine/scene/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextBlock.h"
#include "engine/http/HttpClient.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Sprite.h"

namespace engine {

Director& Director::getInstance() {
    static auto* instance = new Director;  // outlives the singletons that call it as the process exits
    return *instance;
}

// Needs the display, which launch sets before it calls the application.
GameView& Director::createView(std::string name) {
    return m_view.emplace(std::move(name), m_display->frameSize());
}

// Only notes the scene; advance makes the switch later in a frame. The last call before that wins,
// and null is ignored.
void Director::replaceScene(Scene* scene) {
    if (scene) m_nextScene = scene;
}

void Director::startAnimation() {
    m_animating = true;
    // Without this the time spent standing still would count as one huge first step.
    m_lastFrame = Clock::steadyTime();
}

void Director::captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done,
                             std::optional<Rect> area) {
    // Recorded without the cover, so the picture shows the scene even while a cover hides it.
    Bitmap shot = m_display->snapshot(record(false));
    if (area) shot = shot.cropped(m_view->toPixels().bounds(*area));
    const std::string path = fileName.starts_with('/') ? fileName : files::writablePath() + fileName;
    const bool saved = shot.save(path);
    if (done) runOnEngineThread([done = std::move(done), saved, path] { done(saved, path); });
}

bool Director::launch(std::unique_ptr<Display> display) {
    const EngineLock lock;
    m_display = std::move(display);
    m_ended = m_application && !m_application->onLaunchFinished();
    // Comes after the application's setup, so that the time it took is not part of the first
    // frame.
    startAnimation();
    return !m_ended;
}

void Director::post(Input input) {
    const EngineLock lock;
    if (m_animating) m_input.push_back(std::move(input));
}

void Director::runFrame(Paint paint) {
    const EngineLock lock;
    if (m_animating && !m_ended) advance(paint);
    SettingsStore::flush();
}

void Director::advance(Paint paint) {
    const Clock::Duration now = Clock::steadyTime();
    // Stores the new time and measures from the old one in a single step.
    m_frameSeconds = std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count();

    runPostedTasks();
    // The queue is emptied before the loop, so input added by a handler cannot disturb the
    // iteration and waits for the next frame.
    for (const Input& input : std::exchange(m_input, {})) {
        std::visit([this](const auto& event) { handle(event); }, input);
    }
    // Pausing holds back the scheduler alone; tasks, input, scene changes and drawing go on.
    if (!m_paused) Scheduler::getInstance().update(m_frameSeconds);
    // The pending scene is cleared before the switch, so a replaceScene call made while the new
    // scene enters is kept for the next frame.
    if (m_nextScene) switchTo(std::exchange(m_nextScene, nullptr));
    if (paint == Paint::Yes) m_display->show(record(true));
    m_events.dispatchCustomEvent(kAfterVisit);
    // Last, so that autoreleased objects live until the frame is over.
    drainAutoreleasePool();
}

void Director::setInBackground(bool background) {
    const EngineLock lock;
    // A repeated report of the same state does nothing, so the application hears of each change
    // once.
    if (std::exchange(m_inBackground, background) == background || !m_application) return;
    if (background) {
        // Waiting input is dropped and touches are cancelled before the application is told, so no
        // press is left hanging until the return.
        m_input.clear();
        m_touches.handle(TouchPhase::Cancelled, {}, nullptr);
        m_application->onEnteredBackground();
    } else {
        m_application->onWillEnterForeground();
    }
}

void Director::setCover(const std::string& pictureName) {
    const EngineLock lock;
    // The old cover goes first, so a picture that cannot be loaded leaves no cover at all.
    m_cover = nullptr;
    const Picture picture = loadPicture(pictureName);
    if (!picture) return;
    m_cover = makeRef<Sprite>(picture).get();
    m_cover->setName(pictureName);
    m_cover->setPosition(getWinSize().centre());
    m_cover->scaleToCover(getWinSize());
}

Bitmap Director::snapshot() {
    const EngineLock lock;
    return m_display->snapshot(record(true));
}

void Director::shutdown() {
    const EngineLock lock;
    m_touches = {};
    m_nextScene = nullptr;
    // The scene exits while the application and the scheduler still exist, as its exit and cleanup
    // may use them. The pool is drained here, and again after the posted tasks are dropped, since
    // both can let go of objects.
    switchTo(nullptr);
    drainAutoreleasePool();
    m_application.reset();
    Scheduler::getInstance().clear();
    HttpClient::shutdown();
    dropPostedTasks();
    drainAutoreleasePool();
    SettingsStore::flush();
    audio::end();
    *this = {};
}

void Director::handle(const TouchInput& touch) {
    // While a cover is shown the touch gets no scene, so nothing beneath the cover reacts. Without
    // a view there is no way to convert pixels, and the touch is dropped.
    if (m_view)
        m_touches.handle(touch.phase, m_view->toWorld(touch.pixel), m_cover ? nullptr : m_scene.get());
}

void Director::handle(const KeyInput& key) {
    // The Back key goes to the event listeners even while a text field has the keyboard.
    if (m_keyboardClient && key.keyCode != EventKeyboard::KeyCode::Back) {
        const CallbackScope scope;
        m_keyboardClient->receiveKey(key.keyCode);
    } else {
        m_events.dispatchKeyReleased(key.keyCode);
    }
}

void Director::handle(const TextInput& text) {
    const CallbackScope scope;
    if (m_keyboardClient) m_keyboardClient->receiveText(text);
}

// The old scene is destroyed before the new one enters, so that its destructor cannot undo what that sets up.
void Director::switchTo(RefPtr<Scene> scene) {
    if (scene == m_scene) return;
    if (m_scene) {
        const CallbackScope scope;
        m_scene->exit();
        m_scene->cleanup();
    }
    m_scene = std::move(scene);
    if (!m_scene) return;
    // The log tells which screen a player was on.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*m_scene).name(), nullptr, nullptr, nullptr), std::free);
    // Demangling returns null when it fails, and the raw type name is logged instead. The result
    // comes from malloc, hence std::free as the deleter.
    log(LogLevel::Info, "scene ", name ? name.get() : typeid(*m_scene).name());
    const CallbackScope scope;
    m_scene->enter();
}

// Refills the one shared draw list, so the returned reference shows this picture only until the
// next call. A cover replaces the scene and is not drawn over it.
const DrawList& Director::record(bool withCover) {
    m_drawList.world = m_view ? getWinSize() : m_display->frameSize();
    m_drawList.quads.clear();
    Painter painter(m_drawList);
    if (m_cover && withCover) {
        m_cover->visit(painter);
    } else if (m_scene) {
        m_scene->visit(painter);
    }
    if (m_statsShown) {
        // The count is taken before the text adds its own quads. The time is cut to whole
        // milliseconds: 0.0167 seconds shows as 16.
        const TextBlock stats(std::to_string(m_drawList.quads.size()) + " quads, " +
                                  std::to_string(static_cast<int>(m_frameSeconds * 1000)) + " ms",
                              {});
        stats.draw(painter, Rect::of(stats.size()));
    }
    return m_drawList;
}

}  // namespace engine
