#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/Painter.h"

namespace engine {

class Canvas;

/// How the frames that a display paints reach its screen.
enum class Showing : uint8_t {
    Whole,  ///< the screen takes every frame whole, as a GL window does; changes are painted on a kept frame
    InPlace,  ///< the screen keeps its pixels, as a window's surface does, and takes only the boxes that
              ///< changed
};

/// Where frames are painted: a window, or memory.
class Display {
public:
    virtual ~Display() = default;

    /// The screen of the device that the game runs on, in pixels. It does not change while the game runs.
    Size frameSize() const { return m_frameSize; }

    /// Paints the list, unless it is what the display already shows: only the areas that changed since the
    /// list shown last, or all of it after `invalidate`.
    void show(const DrawList& list);
    /// The list as a picture of the frame's size; empty when that fails.
    Bitmap snapshot(const DrawList& list);
    /// How often `show` had to paint.
    uint64_t paintCount() const { return m_paintCount; }
    /// The frame that `show` painted last, as it keeps it when it paints only the changes; empty otherwise.
    virtual Bitmap shownFrame();
    /// For when the graphics device has lost what was painted into textures: the next frame is painted whole.
    void targetsReset();

protected:
    explicit Display(Size frameSize) : m_frameSize(frameSize) {}

    virtual Canvas& canvas() = 0;
    /// Makes the next `show` paint whatever it is given.
    void invalidate() { m_shown = {}; }

private:
    Size m_frameSize;
    DrawList m_shown;
    uint64_t m_paintCount = 0;
};

/// A few boxes of the world outside which the two lists paint the same pixels, or none when the whole frame
/// is to be painted: a world of another size, or changes that cover most of it.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);

/// A display in memory, for machines that have no screen. Shown in place, its screen is a second picture that
/// takes the boxes that changed, and `shownFrame` gives that picture.
std::unique_ptr<Display> makeOffscreenDisplay(Size frameSize, Showing showing = Showing::Whole);

}  // namespace engine
