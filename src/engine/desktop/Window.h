#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

inline constexpr int kSmallestWindowSide = 240;

struct WindowOptions {
    std::string title;
    std::string icon;  ///< a resource
    Size size;
};

/// Opens a resizable window, launches the application in it, and runs sixty frames a second until the
/// application ends or the window is closed. The mouse is the finger, Esc is the back key, and a minimised
/// window is in the background. Returns why it could not run, or "" when it did.
std::string runInWindow(const WindowOptions& options);

}  // namespace engine
