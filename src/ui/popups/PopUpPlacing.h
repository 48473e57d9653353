#pragma once

#include "engine/widgets/Widget.h"

// Where a pop-up puts its panel and its dimming layer, whatever the shape of the screen and wherever the
// layout's root lies. Each ignores null.

/// The widget's centre in the middle of the visible area.
void centreOnScreen(engine::Widget* widget);
/// Centred, and stretched over the whole visible area, so that it takes every touch outside the panel.
void coverScreen(engine::Widget* mask);
