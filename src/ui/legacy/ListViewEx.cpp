/*
 * Tells a listener how far a vertical list lies past its edge, then leaves the move to ListView.
 * Releasing the list ends the pull.
 */
#include "ui/legacy/ListViewEx.h"

using namespace engine;

void ListViewEx::scrollChildren(Point delta) {
    const Rect inner = getInnerBox();
    const Size view = getContentSize();
    // A view 300 high with 500 of items keeps the corner's y between -200 and 0.
    const Point corner{std::clamp(inner.x + delta.x, view.width - inner.width, 0.0f),
                       std::clamp(inner.y + delta.y, view.height - inner.height, 0.0f)};
    ListView::handleMoveLogic(corner - inner.origin());
}

void ListViewEx::handleMoveLogic(Point delta) {
    if (getDirection() != Direction::Vertical) return scrollChildren(delta);

    // Measured before this move is applied, so the listener hears of the pull so far, without this
    // delta.
    const Rect inner = getInnerBox();
    const float gapAbove = getContentSize().height - inner.maxY();
    if (inner.y > 0) {
        reportPull(ScrollviewEventTypeEx::PulledPastBottom, inner.y);
    } else if (gapAbove > 0) {
        reportPull(ScrollviewEventTypeEx::PulledPastTop, gapAbove);
    }
    ListView::handleMoveLogic(delta);
}

void ListViewEx::handleReleaseLogic() {
    m_pulled = false;
    ListView::handleReleaseLogic();
}

void ListViewEx::reportPull(ScrollviewEventTypeEx type, float distance) {
    m_pulled = true;
    // A copy, so that the listener may replace itself.
    if (const PullCallback callback = m_pullCallback) callback(this, type, distance);
}
