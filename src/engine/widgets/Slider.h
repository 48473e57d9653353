#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class SliderEventType { TouchDown = 1, TouchUp = 32, TouchCancel = 128, ValueChanged = 256 };

/// A thumb that is dragged along a level track to choose a value. The track is as wide as the widget.
class Slider : public Widget {
public:
    using Callback = std::function<void(Ref* sender, SliderEventType type)>;

    Slider() { setTouchEnabled(true); }

    /// `progress` lies over the track, from its left end to the thumb.
    void loadTextures(const std::string& track, const std::string& progress, const std::string& thumb);
    void setRange(float minimum, float maximum);
    /// A change is reported, whether the finger made it or not; `isHeld` tells which.
    void setValue(float value);
    float getValue() const { return m_value; }
    bool isHeld() const { return m_held; }
    void setSliderCallback(Callback callback) { m_sliderCallback = std::move(callback); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { letGo(SliderEventType::TouchUp); }
    void touchCancelled(const Touch&) override { letGo(SliderEventType::TouchCancel); }

protected:
    Widget* copy() const override { return new Slider(*this); }
    Size naturalSize() const override;
    void draw(Painter& painter) const override;
    void onExit() override { m_held = false; }

private:
    Rect thumbBox() const;
    void letGo(SliderEventType how);

    Picture m_track;
    Picture m_progress;
    Picture m_thumb;
    float m_minimum = 0;
    float m_maximum = 100;
    float m_value = 0;
    bool m_held = false;
    Callback m_sliderCallback;
};

}  // namespace engine
