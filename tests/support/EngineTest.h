#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "support/TempFolder.h"

/// The engine with no Java half, no screen and no sound, on a clock that only the test moves. An empty scene
/// is running, data goes to a new folder, and the game's real resources are there.
class EngineTest : public testing::Test {
protected:
    /// One pixel of the frame is one design unit.
    explicit EngineTest(engine::Size frame = {1136, 640}, engine::Showing showing = engine::Showing::Whole);
    ~EngineTest() override;

    /// One frame, in which no time passes.
    void runFrame();
    /// That long, at sixty frames a second, without painting.
    void runFor(double seconds);

    // Touches, in world coordinates. Each is followed by a frame.
    void touch(engine::TouchPhase phase, engine::Point world);
    void tap(engine::Point world);
    void tap(const engine::Node* node) { tap(node->getWorldBox().centre()); }
    void drag(engine::Point from, engine::Point to);

    /// Adds a new node to the running scene.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene()->addChild(node);
        return node;
    }
    engine::Scene* scene() const { return director.getRunningScene(); }
    /// Makes a resource for this test alone.
    void addResource(const std::string& name, std::string_view content);
    void addPicture(const std::string& name, const engine::Bitmap& pixels);
    /// The colour that the screen now has at the point.
    engine::Color3B colorAt(engine::Point world);

    engine::Director& director = engine::Director::getInstance();
    engine::Display* display;

private:
    TempFolder m_data;
    TempFolder m_resources;
};

namespace engine {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3B color, std::ostream* out);

}  // namespace engine
