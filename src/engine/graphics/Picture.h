#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Something that can be turned into pixels: a picture file, a line of text. The pixels are made only
/// when it is painted, at the density that the screen needs, so building a scene decodes nothing.
struct Image {
    Size size;           ///< in design units
    int maxDensity = 1;  ///< the most pixels per unit that `render` gives: 1, 2 or 4
    std::function<Bitmap(int density)> render;
};

/// A rectangle of an image. It is a value, cheap to copy; the empty picture draws nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(Image image);
    explicit Picture(Bitmap pixels);

    explicit operator bool() const { return m_image && !m_source.isEmpty(); }
    bool operator==(const Picture&) const = default;
    Size size() const { return m_source.size(); }
    const std::shared_ptr<const Image>& image() const { return m_image; }
    /// Where this picture lies in its image, from the top left.
    const Rect& source() const { return m_source; }

    /// The part inside the box, which is measured from this picture's top left.
    Picture cut(const Rect& box) const;
    /// This picture in the shape of the mask, which is stretched over it. Empty when either is.
    Picture masked(const Picture& mask) const;

private:
    Bitmap render(int density) const;

    std::shared_ptr<const Image> m_image;
    Rect m_source;
};

/// The frame of a loaded sprite sheet, the resource or the absolute path of that name. One that is absent
/// or broken is reported, and gives the empty picture; so does the empty name, without a report.
Picture loadPicture(const std::string& name);

/// Makes the frames that the property list describes available to `loadPicture`.
bool addSpriteSheet(const std::string& pictureFile, const std::string& propertyListFile);

/// Forgets the picture files that nothing shows.
void purgeUnusedPictures();

}  // namespace engine
