#include "engine/widgets/Slider.h"

#include "engine/graphics/Painter.h"

namespace engine {

void Slider::loadTextures(const std::string& track, const std::string& progress, const std::string& thumb) {
    m_track = loadPicture(track);
    m_progress = loadPicture(progress);
    m_thumb = loadPicture(thumb);
    contentChanged();
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(float value) {
    value = std::clamp(value, m_minimum, m_maximum);
    if (std::exchange(m_value, value) != value) notify(m_sliderCallback, SliderEventType::ValueChanged);
}

bool Slider::touchBegan(const Touch& touch) {
    // At either end, half of the thumb hangs out of the box.
    if (!hitTest(touch.location) && !thumbBox().contains(convertToNodeSpace(touch.location))) return false;
    m_held = true;
    notify(m_sliderCallback, SliderEventType::TouchDown);
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    const float width = getContentSize().width;
    if (width > 0) setValue(interpolate(m_minimum, m_maximum, convertToNodeSpace(touch.location).x / width));
}

void Slider::letGo(SliderEventType how) {
    m_held = false;
    notify(m_sliderCallback, how);
}

Size Slider::naturalSize() const {
    return {m_track.size().width, std::max(m_track.size().height, m_thumb.size().height)};
}

Rect Slider::thumbBox() const {
    const float share = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    const Point centre{getContentSize().width * share, getContentSize().height / 2};
    return Rect::of(m_thumb.size(), centre - m_thumb.size().centre());
}

void Slider::draw(Painter& painter) const {
    const Size size = getContentSize();
    const Color4B tint = isBright() ? Color4B{} : kDimmed;
    const auto drawBar = [&](Painter with, const Picture& bar) {
        const float height = bar.size().height;
        with.drawSliced(bar, {0, (size.height - height) / 2, size.width, height}, height / 2, tint);
    };
    drawBar(painter, m_track);
    drawBar(painter.clippedTo({0, 0, thumbBox().centre().x, size.height}), m_progress);
    painter.draw(m_thumb, thumbBox(), tint);
}

}  // namespace engine
