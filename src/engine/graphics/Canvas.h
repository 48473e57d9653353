#pragma once

#include <map>
#include <span>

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
    /// Given the areas of the world where the list differs from the one shown last, it keeps the frame, and
    /// paints only them again once it has it; with none, all of the list is painted.
    void present(const DrawList& list, std::span<const Rect> changed = {});
    /// Paints the list off screen, that many pixels large.
    Bitmap snapshot(const DrawList& list, Size pixels);
    /// The frame shown last, when it was painted in part; empty when it was painted whole.
    Bitmap shownFrame();
    /// For when the graphics device has lost them, the kept frame too.
    void dropTextures() {
        m_textures.clear();
        dropFrame();
    }
    /// For when the graphics device has lost what was painted into textures.
    void dropFrame() {
        m_frame.reset();
        m_frameIsShown = false;
    }

private:
    struct Texture {
        SdlPtr<SDL_Texture> handle;
        std::weak_ptr<const Image> image;
        Size pixels;
        bool opaque = false;
        uint64_t lastPaint = 0;
    };

    bool makeFrame(Size output);
    void paint(const DrawList& list, Size output);
    void paintAreas(const DrawList& list, Size output, std::span<const Rect> changed);
    void paintQuad(const Quad& quad, const Transform& placement, float pixelsPerUnit);
    const Texture& textureFor(const std::shared_ptr<const Image>& image, float pixelsPerUnit);
    void markUsed(const DrawList& list, float pixelsPerUnit);
    Texture upload(const std::shared_ptr<const Image>& image, float density);
    void evictTextures();

    SdlPtr<SDL_Renderer> m_renderer;
    std::map<std::pair<const Image*, float>, Texture> m_textures;  // by image and density
    uint64_t m_paints = 0;
    SdlPtr<SDL_Texture> m_frame;  // what the output shows, so that a change needs only its own area painted
    Size m_framePixels;
    bool m_frameIsShown = false;  // it holds the frame shown last
};

}  // namespace engine
