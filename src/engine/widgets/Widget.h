#pragma once

#include <functional>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// `Ended` is a tap: the finger went down and up inside the widget. Lifted elsewhere, it is `Cancelled`.
using TouchEventType = TouchPhase;

/// Base of the nodes that layouts are made of. It is anchored at its centre, takes the touches inside its
/// box while it is touch-enabled, and has the size of what it shows until it is given one.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget() { setAnchorPoint(kAnchorCentre); }

    /// An autoreleased copy of this widget and of all widgets below it.
    Widget* clone() const;

    void setTouchCallback(TouchCallback callback) { m_touchCallback = std::move(callback); }

    /// Gives the widget a size that it keeps whatever it shows.
    void setSize(Size size);
    void setSizeFollowsContent(bool follows);

    /// A widget that is not bright looks unavailable. Whether it is touchable is a separate matter.
    void setBright(bool bright) { m_bright = bright; }
    bool isBright() const { return m_bright; }
    /// Bright and touchable, or neither.
    void setEnabled(bool enabled);
    /// A focused widget looks pressed, as the chosen one of a row of tabs does.
    void setFocused(bool focused) { m_focused = focused; }
    bool isFocused() const { return m_focused; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    /// A new widget of the same class and properties, without children.
    virtual Widget* copy() const { return new Widget(*this); }
    virtual Size naturalSize() const { return getContentSize(); }
    /// A tap, just before the touch callback hears of it.
    virtual void onTapped() {}
    void onExit() override { m_pressed = false; }

    /// To be called when what the widget shows has changed.
    void contentChanged();
    bool looksPressed() const { return m_pressed || m_focused; }

    /// Calls a copy of the callback, so that the callback may replace itself.
    template <class Callback, class Type>
    void notify(Callback callback, Type type) {
        if (callback) callback(this, type);
    }

private:
    TouchCallback m_touchCallback;
    bool m_sizeFollowsContent = true;
    bool m_bright = true;
    bool m_focused = false;
    bool m_pressed = false;
};

}  // namespace engine
