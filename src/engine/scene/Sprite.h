#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture in the scene, anchored at its centre. One whose picture is missing is empty, not null.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});
    explicit Sprite(const std::string& name) : Sprite(loadPicture(name)) {}

    /// The sprite takes the picture's size.
    void setPicture(Picture picture);
    const Picture& getPicture() const { return m_picture; }

protected:
    void draw(Painter& painter) const override;

private:
    Picture m_picture;
};

}  // namespace engine
