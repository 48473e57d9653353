#pragma once

#include <deque>

#include "engine/base/Clock.h"
#include "engine/widgets/ImageView.h"

namespace engine {

enum class ScrollviewEventType { ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };

/// A window onto a larger inner area, in which its children are placed. A drag moves the area, which can be
/// pulled a little past its edges, and glides on after a flick. It starts at the top left.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };
    using Callback = std::function<void(Ref* sender, ScrollviewEventType type)>;

    ScrollView();

    virtual void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    /// The area is never smaller than the view. What is at the top of the view stays there.
    void setInnerSize(Size size);
    /// Where the inner area now lies, in the view's own space.
    Rect getInnerBox() const { return Rect::of(innerSize(), getChildOffset()); }
    void setScrollCallback(Callback callback) { m_scrollCallback = std::move(callback); }

    /// 0 is the top or left end and 100 the other. With no time it jumps.
    void scrollToPercent(float percent, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollToPercent(0, seconds); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool takesOverTouch(const Touch& touch) override;

protected:
    Widget* copy() const override { return new ScrollView(*this); }
    void onResized() override { setInnerSize(m_innerSize); }
    void onExit() override;

    /// The touch has moved far enough to scroll, and is no longer a tap.
    virtual void onDragBegan() {}
    /// One step of a drag, in the view's units.
    virtual void handleMoveLogic(Point delta);
    virtual void handleReleaseLogic();

private:
    // A scroll position is how far the view's top left is from the area's: x to the right, y downwards.
    struct Sample {
        Clock::Duration time;
        Point position;
    };
    struct Glide {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    };

    Size innerSize() const;
    Point range() const;
    Point withinRange(Point position) const;
    Point alongDirection(Point vector) const;
    bool isFarEnoughToDrag(const Touch& touch) const;
    void setScrollPosition(Point position);
    void glideTo(Point position, float seconds);
    void glide(float seconds);

    Direction m_direction = Direction::Vertical;
    Size m_innerSize;
    Point m_position;
    bool m_dragging = false;
    std::deque<Sample> m_recentMoves;
    Glide m_glide;
    Callback m_scrollCallback;
};

}  // namespace engine
