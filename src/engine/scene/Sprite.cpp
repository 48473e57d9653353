#include "engine/scene/Sprite.h"

#include "engine/graphics/Painter.h"

namespace engine {

Sprite::Sprite(Picture picture) {
    setAnchorPoint(kAnchorCentre);
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    setContentSize(m_picture.size());
}

void Sprite::draw(Painter& painter) const {
    painter.draw(m_picture, getContentBox());
}

}  // namespace engine
