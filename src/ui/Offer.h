#pragma once

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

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

/// Runs the action at each tap on the widget, in place of what a tap did before. Null is ignored.
inline void onTap(engine::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchCallback([action = std::move(action)](engine::Ref*, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) action();
    });
}

inline void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

inline void setText(engine::Text* label, const std::string& text) {
    if (label) label->setString(text);
}

/// Shows the picture; the empty name hides the image.
inline void showPicture(engine::ImageView* image, const std::string& name) {
    if (!image) return;
    image->loadTexture(name);
    image->setVisible(!name.empty());
}
