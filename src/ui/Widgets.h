#pragma once

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "rules/DealRecord.h"
#include "util/text/StringHelper.h"

// What screens do with the widgets of their layouts. Each ignores null, for a widget that a layout lacks.

/// Shown, bright and touchable, or none of them.
inline void offer(engine::Widget* widget, bool offered) {
    if (!widget) return;
    widget->setVisible(offered);
    widget->setEnabled(offered);
}

/// Shown, but dark and not touchable.
inline void showDisabled(engine::Widget* widget) {
    if (!widget) return;
    widget->setVisible(true);
    widget->setEnabled(false);
}

/// Runs the action at each tap on the widget, in place of what a tap did before. Gives the widget back.
inline engine::Widget* onTap(engine::Widget* widget, std::function<void()> action) {
    if (!widget) return nullptr;
    widget->setTouchCallback([action = std::move(action)](engine::Ref*, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) action();
    });
    return widget;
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

/// The name as it is, or what stands in for an empty one.
inline std::string nameOrUin(const std::string& name, uint32_t uin) {
    if (!name.empty()) return name;
    // Nobody has the uin 0 but a user who plays without having logged in.
    return uin == 0 || uin == tagUSERINFO::kNobody ? "玩家" : std::to_string(uin);
}

/// A player's name, cut to the room of that many Han characters.
inline void setPlayerName(engine::Text* label, const std::string& name, uint32_t uin, int hanziCount) {
    setText(label, nameOrUin(StringHelper::clipStringByHanziNumber(name, label, hanziCount), uin));
}
