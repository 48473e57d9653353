/*
 * Drives the real Director frame by frame against an offscreen display, with the clock moved by
 * hand. The constructor prepares clock, folders and sound, then launches the director with an
 * empty scene; the destructor shuts it down. Input is posted to the director and handled in the
 * frame that follows, and taps and drags are built from single touches.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"

using namespace engine;

EngineTest::EngineTest(Size frame, Showing showing) {
    Clock::takeOver(std::chrono::system_clock::now());
    files::setWritablePath(m_data.path());
    // The path is taken from the running binary, so the tests do not depend on the working
    // directory.
    files::setSearchPaths(
        {m_resources.path(), std::filesystem::canonical("/proc/self/exe").parent_path() / "../resources"});
    audio::setSilent(true);

    auto offscreen = makeOffscreenDisplay(frame, showing);
    // The pointer is taken before the launch, which takes over ownership of the display.
    display = offscreen.get();
    director.launch(std::move(offscreen));
    director.createView("test");
    director.runWithScene(create<Scene>());
    runFrame();
}

EngineTest::~EngineTest() {
    director.shutdown();
}

void EngineTest::runFrame() {
    director.runFrame(Director::Paint::No);
}

void EngineTest::runFor(double seconds) {
    // Rounds to whole frames: 0.25 seconds give 15, and less than half a frame gives none. The
    // clock moves before each frame, so the frame sees the new time.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
        Clock::advance(Clock::kFrame);
        runFrame();
    }
}

void EngineTest::touch(TouchPhase phase, Point world) {
    director.post(TouchInput{phase, director.getView()->toPixels().apply(world)});
    runFrame();
}

void EngineTest::tap(Point world) {
    touch(TouchPhase::Began, world);
    touch(TouchPhase::Ended, world);
}

void EngineTest::drag(Point from, Point to) {
    touch(TouchPhase::Began, from);
    // From x = 0 to x = 100 the moves are at 25, 50, 75 and 100, so the finger is already at its
    // goal when it lifts.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f})
        touch(TouchPhase::Moved, interpolate(from, to, share));
    touch(TouchPhase::Ended, to);
}

void EngineTest::addResource(const std::string& name, std::string_view content) {
    // A failed write marks the test as failed and leaves this function, but does not by itself end
    // the test body.
    ASSERT_TRUE(files::write(m_resources.path() + name, content));
}

void EngineTest::addPicture(const std::string& name, const Bitmap& pixels) {
    ASSERT_TRUE(pixels.save(m_resources.path() + name));
}

Color3B EngineTest::colorAt(Point world) {
    const Point pixel = director.getView()->toPixels().apply(world);
    return director.snapshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).rgb();
}

namespace engine {

void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size()) << " at " << testing::PrintToString(rect.origin());
}

// The plus signs turn the channels into ints, which a stream would otherwise print as characters.
void PrintTo(Color3B color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

}  // namespace engine
