#pragma once

#include <map>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sdl.h"

namespace engine {

/// The largest box of the content's shape in the middle of the room.
Rect fitInside(Size content, Size room);

/// Paints draw lists with one SDL renderer, and owns the textures made for it.
class Canvas {
public:
    explicit Canvas(SdlPtr<SDL_Renderer> renderer) : m_renderer(std::move(renderer)) {}

    /// Paints the list as large as it fits on the renderer's output, with black around it, and shows it.
    void present(const DrawList& list);
    /// Paints the list off screen, that many pixels large.
    Bitmap snapshot(const DrawList& list, Size pixels);
    /// For when the graphics device has lost them.
    void dropTextures() { m_textures.clear(); }

private:
    struct Texture {
        SdlPtr<SDL_Texture> handle;
        std::weak_ptr<const Image> image;
        Size pixels;
        bool opaque = false;
        uint64_t lastPaint = 0;
    };

    void paint(const DrawList& list, Size output);
    void paintQuad(const Quad& quad, const Transform& placement, float pixelsPerUnit);
    const Texture& textureFor(const std::shared_ptr<const Image>& image, float pixelsPerUnit);
    Texture upload(const std::shared_ptr<const Image>& image, float density);
    void evictTextures();

    SdlPtr<SDL_Renderer> m_renderer;
    std::map<std::pair<const Image*, float>, Texture> m_textures;  // by image and density
    uint64_t m_paints = 0;
};

}  // namespace engine
