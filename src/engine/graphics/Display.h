#pragma once

#include <memory>

#include "engine/graphics/Painter.h"

namespace engine {

class Canvas;

/// Where frames are painted: a window, or memory.
class Display {
public:
    virtual ~Display() = default;

    /// The screen of the device that the game runs on, in pixels. It does not change while the game runs.
    Size frameSize() const { return m_frameSize; }

    /// Paints the list, unless it is what the display already shows.
    void show(const DrawList& list);
    /// The list as a picture of the frame's size; empty when that fails.
    Bitmap snapshot(const DrawList& list);
    /// How often `show` had to paint.
    uint64_t paintCount() const { return m_paintCount; }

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

/// A display in memory, for machines that have no screen.
std::unique_ptr<Display> makeOffscreenDisplay(Size frameSize);

}  // namespace engine
