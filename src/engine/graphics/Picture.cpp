/*
 * Pairs a shared image with a source rectangle: cutting only narrows the rectangle, masking wraps
 * both pictures in a new image, and pixels are made in `render`.
 */
#include "engine/graphics/Picture.h"

namespace engine {

Picture::Picture(Image image)
    : m_image(std::make_shared<const Image>(std::move(image))), m_source(Rect::of(m_image->size)) {}

Picture::Picture(Bitmap pixels)
    : Picture(Image{pixels.size(), 1, [kept = std::move(pixels)](int) { return kept; }}) {}

Picture Picture::cut(const Rect& box) const {
    Picture part = *this;
    // A source of 24 by 24 at (100, 50), cut with {10, 0, 20, 20}, becomes {110, 50, 14, 20}.
    part.m_source = Rect::of(box.size(), m_source.origin() + box.origin()).intersection(m_source);
    return part;
}

Picture Picture::masked(const Picture& mask) const {
    if (!*this || !mask) return {};
    return Picture(Image{size(), m_image->maxDensity, [picture = *this, mask](int density) {
                             Bitmap pixels = picture.render(density);
                             // The mask is rendered at its own finest density, whatever density
                             // the picture is asked for.
                             pixels.applyMask(mask.render(mask.m_image->maxDensity));
                             return pixels;
                         }});
}

Bitmap Picture::render(int density) const {
    const auto factor = static_cast<float>(density);
    return m_image->render(density).cropped(Rect::of(size() * factor, m_source.origin() * factor));
}

}  // namespace engine
