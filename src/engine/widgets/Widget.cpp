/*
 * Copies widget trees, fits a widget's size to what it shows, and turns touches into the pressed
 * state and callbacks. A touch is taken only when it begins inside the box, and where it ends
 * decides between a tap and a cancellation.
 */
#include "engine/widgets/Widget.h"

namespace engine {

Widget* Widget::clone() const {
    Widget* twin = copy();
    twin->autorelease();
    // The copy takes over the pressed state too, though no finger is on the twin.
    twin->m_pressed = false;
    for (const Node* child : getChildren()) {
        // Children that are not widgets are left out of the twin.
        if (const auto* widget = dynamic_cast<const Widget*>(child)) twin->addChild(widget->clone());
    }
    return twin;
}

void Widget::setSize(Size size) {
    m_sizeFollowsContent = false;
    setContentSize(size);
}

void Widget::setSizeFollowsContent(bool follows) {
    m_sizeFollowsContent = follows;
    // Brings the size up to date at once when following is switched on.
    contentChanged();
}

void Widget::setEnabled(bool enabled) {
    setBright(enabled);
    setTouchEnabled(enabled);
}

void Widget::contentChanged() {
    if (m_sizeFollowsContent) setContentSize(naturalSize());
}

bool Widget::touchBegan(const Touch& touch) {
    if (!hitTest(touch.location)) return false;
    m_pressed = true;
    notify(m_touchCallback, TouchEventType::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    m_pressed = hitTest(touch.location);
    notify(m_touchCallback, TouchEventType::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    if (!hitTest(touch.location)) return Widget::touchCancelled(touch);
    m_pressed = false;
    onTapped();
    notify(m_touchCallback, TouchEventType::Ended);
}

void Widget::touchCancelled(const Touch&) {
    m_pressed = false;
    notify(m_touchCallback, TouchEventType::Cancelled);
}

}  // namespace engine
