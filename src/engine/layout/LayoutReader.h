#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Builds the widget tree of a layout file (see docs/layouts.md) and returns its autoreleased root.
/// A file that is absent or has a mistake is reported, and gives null.
Widget* loadLayout(const std::string& name);

/// Forgets the layout files read so far.
void purgeLayouts();

}  // namespace engine
