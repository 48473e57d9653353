#pragma once

#include "engine/widgets/Widget.h"

/// Shown, bright and touchable, or none of them. Null is ignored.
inline void offer(engine::Widget* widget, bool offered) {
    if (!widget) return;
    widget->setVisible(offered);
    widget->setEnabled(offered);
}

/// Shown, but dark and not touchable. Null is ignored.
inline void showDisabled(engine::Widget* widget) {
    if (!widget) return;
    widget->setVisible(true);
    widget->setEnabled(false);
}
