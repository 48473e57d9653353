#include "engine/widgets/ScrollView.h"

#include <cmath>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr float kTapSlop = 10;            // a finger that moves less than this is still tapping
constexpr float kPullResistance = 0.35f;  // the share of a move that counts past an edge
constexpr auto kFlickWindow = 100ms;      // the speed of a flick is that of its last moments
constexpr float kCoastSeconds = 0.3f;     // a flick travels as far as its speed would take it in this time
constexpr float kGlideSeconds = 0.45f;

}  // namespace

ScrollView::ScrollView() {
    setTouchEnabled(true);
    setClipsChildren(true);
}

void ScrollView::setInnerSize(Size size) {
    m_innerSize = size;
    m_glide.to = withinRange(m_glide.to);
    setScrollPosition(withinRange(m_position));
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    glideTo(withinRange(alongDirection(range()) * (percent / 100)), seconds);
}

bool ScrollView::touchBegan(const Touch& touch) {
    m_dragging = false;
    if (!hitTest(touch.location)) return false;
    unschedule(&ScrollView::glide);
    return Panel::touchBegan(touch);
}

bool ScrollView::takesOverTouch(const Touch& touch) {
    return alongDirection(range()) != Point{} && isFarEnoughToDrag(touch);
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!m_dragging && !isFarEnoughToDrag(touch)) return Panel::touchMoved(touch);
    const Point from = m_dragging ? touch.previous : touch.start;
    if (!std::exchange(m_dragging, true)) {
        unschedule(&ScrollView::glide);
        onDragBegan();
    }
    handleMoveLogic(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
}

void ScrollView::touchEnded(const Touch& touch) {
    if (m_dragging) return touchCancelled(touch);
    handleReleaseLogic();
    Panel::touchEnded(touch);
}

void ScrollView::touchCancelled(const Touch& touch) {
    m_dragging = false;
    handleReleaseLogic();
    Panel::touchCancelled(touch);
}

void ScrollView::onExit() {
    Panel::onExit();
    m_dragging = false;
    setScrollPosition(withinRange(m_position));
}

void ScrollView::handleMoveLogic(Point delta) {
    // The pull past an edge is worked out from where the finger alone would have the area.
    const Point edge = withinRange(m_position);
    const Point free =
        edge + (m_position - edge) * (1 / kPullResistance) + alongDirection({-delta.x, delta.y});
    setScrollPosition(interpolate(withinRange(free), free, kPullResistance));
    m_recentMoves.push_back({Clock::steadyTime(), m_position});
}

void ScrollView::handleReleaseLogic() {
    const Clock::Duration now = Clock::steadyTime();
    const auto moves = std::exchange(m_recentMoves, {});
    const auto first =
        std::ranges::find_if(moves, [&](const Sample& move) { return now - move.time <= kFlickWindow; });
    Point coast;
    if (first != moves.end() && now - first->time >= Clock::kFrame / 2) {
        coast = (m_position - first->position) *
                (kCoastSeconds / std::chrono::duration<float>(now - first->time).count());
    }
    glideTo(withinRange(m_position + coast), kGlideSeconds);
}

Size ScrollView::innerSize() const {
    const Size view = getContentSize();
    return {std::max(m_innerSize.width, view.width), std::max(m_innerSize.height, view.height)};
}

Point ScrollView::range() const {
    return {innerSize().width - getContentSize().width, innerSize().height - getContentSize().height};
}

Point ScrollView::withinRange(Point position) const {
    return {std::clamp(position.x, 0.0f, range().x), std::clamp(position.y, 0.0f, range().y)};
}

Point ScrollView::alongDirection(Point vector) const {
    return {m_direction == Direction::Vertical ? 0 : vector.x,
            m_direction == Direction::Horizontal ? 0 : vector.y};
}

bool ScrollView::isFarEnoughToDrag(const Touch& touch) const {
    const Point moved = alongDirection(touch.location - touch.start);
    return std::hypot(moved.x, moved.y) > kTapSlop;
}

void ScrollView::setScrollPosition(Point position) {
    const Point before = std::exchange(m_position, position), end = range();
    setChildOffset({-position.x, position.y - end.y});
    if (position.y <= 0 && before.y > 0) notify(m_scrollCallback, ScrollviewEventType::ReachedTop);
    if (position.y >= end.y && before.y < end.y) notify(m_scrollCallback, ScrollviewEventType::ReachedBottom);
    if (position.x <= 0 && before.x > 0) notify(m_scrollCallback, ScrollviewEventType::ReachedLeft);
    if (position.x >= end.x && before.x < end.x) notify(m_scrollCallback, ScrollviewEventType::ReachedRight);
}

void ScrollView::glideTo(Point position, float seconds) {
    unschedule(&ScrollView::glide);
    if (seconds <= 0 || position == m_position) return setScrollPosition(position);
    m_glide = {m_position, position, seconds};
    schedule(&ScrollView::glide);
}

void ScrollView::glide(float seconds) {
    m_glide.elapsed += seconds;
    if (hasReached(m_glide.elapsed, m_glide.seconds)) return glideTo(m_glide.to, 0);
    setScrollPosition(
        interpolate(m_glide.from, m_glide.to, eased(Ease::SineOut, m_glide.elapsed / m_glide.seconds)));
}

}  // namespace engine
