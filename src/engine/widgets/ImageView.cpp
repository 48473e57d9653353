#include "engine/widgets/ImageView.h"

#include "engine/graphics/Painter.h"

namespace engine {

void ImageView::setPicture(Picture picture) {
    m_picture = std::move(picture);
    contentChanged();
}

void ImageView::draw(Painter& painter) const {
    drawOverBox(painter, m_picture, isBright() ? Color4B{} : kDimmed);
}

void ImageView::drawOverBox(Painter& painter, const Picture& picture, Color4B tint) const {
    painter.drawSliced(picture, getContentBox(), m_sliceBorder, tint);
}

Panel::Panel() {
    setAnchorPoint({0, 0});
    setSizeFollowsContent(false);
}

void Panel::draw(Painter& painter) const {
    painter.fill(getContentBox(), m_fill);
    ImageView::draw(painter);
}

void LoadingBar::draw(Painter& painter) const {
    Rect filled = getContentBox();
    filled.width *= m_percent / 100;
    Painter clipped = painter.clippedTo(filled);
    ImageView::draw(clipped);
}

}  // namespace engine
