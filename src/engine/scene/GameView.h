#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Which side of the design resolution the screen keeps; the other follows the screen's shape.
enum class FitPolicy { FixedWidth, FixedHeight };

/// Relates the pixels of the screen to the design units in which scenes are laid out.
class GameView {
public:
    GameView(std::string name, Size frameSize)
        : m_name(std::move(name)), m_frameSize(frameSize), m_visibleSize(frameSize) {}

    void setDesignResolution(Size design, FitPolicy policy) {
        const float shape = m_frameSize.width / m_frameSize.height;
        m_visibleSize = policy == FitPolicy::FixedWidth ? Size{design.width, design.width / shape}
                                                        : Size{design.height * shape, design.height};
    }

    const std::string& getName() const { return m_name; }
    /// The screen in pixels.
    Size getFrameSize() const { return m_frameSize; }
    /// The screen in design units.
    Size getVisibleSize() const { return m_visibleSize; }

    /// From the world to the frame's pixels, which count from the top left.
    Transform toPixels() const {
        const float scale = m_frameSize.height / m_visibleSize.height;
        return {{scale, 0}, {0, -scale}, {0, m_frameSize.height}};
    }
    Point toWorld(Point pixel) const { return toPixels().inverse()->apply(pixel); }

private:
    std::string m_name;
    Size m_frameSize;
    Size m_visibleSize;
};

}  // namespace engine
