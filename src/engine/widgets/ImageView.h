#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A picture, stretched over the widget's box.
class ImageView : public Widget {
public:
    explicit ImageView(const std::string& picture = "") { loadTexture(picture); }

    void loadTexture(const std::string& name) { setPicture(loadPicture(name)); }
    void setPicture(Picture picture);
    const Picture& getPicture() const { return m_picture; }
    /// Keeps a border of that width in shape when the picture is stretched.
    void setSliceBorder(float border) { m_sliceBorder = border; }

protected:
    Widget* copy() const override { return new ImageView(*this); }
    Size naturalSize() const override { return m_picture.size(); }
    void draw(Painter& painter) const override;
    void drawOverBox(Painter& painter, const Picture& picture, Color4B tint = {}) const;

private:
    Picture m_picture;
    float m_sliceBorder = 0;
};

/// A box that holds other widgets, over an optional colour and picture. It is anchored bottom left.
class Panel : public ImageView {
public:
    Panel();

    void setFill(Color4B color) { m_fill = color; }

protected:
    Widget* copy() const override { return new Panel(*this); }
    void draw(Painter& painter) const override;

private:
    Color4B m_fill = kTransparent;
};

/// A picture that is shown from its left edge up to a percentage of its width.
class LoadingBar : public ImageView {
public:
    void setPercent(float percent) { m_percent = std::clamp(percent, 0.0f, 100.0f); }
    float getPercent() const { return m_percent; }

protected:
    Widget* copy() const override { return new LoadingBar(*this); }
    void draw(Painter& painter) const override;

private:
    float m_percent = 100;
};

}  // namespace engine
