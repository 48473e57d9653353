#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sdl.h"

namespace engine {

/// The largest box of the content's shape in the middle of the room.
Rect fitInside(Size content, Size room);

/// Paints draw lists with one SDL renderer, and owns the textures made for it.
class Canvas {
public:
    /// Shows these boxes of the output, in its pixels, y down, as they are now painted.
    using ShowBoxes = std::function<void(std::span<const SDL_Rect>)>;

    /// For an output that `SDL_RenderPresent` shows whole, and that forgets its pixels when it does, such as
    /// a GL window's back buffer.
    explicit Canvas(SdlPtr<SDL_Renderer> renderer) : m_renderer(std::move(renderer)) {}
    /// For an output that keeps its pixels from one frame to the next, such as a window's surface: a change
    /// is painted on it in place, and only the boxes it touched are shown.
    Canvas(SdlPtr<SDL_Renderer> renderer, ShowBoxes show)
        : m_renderer(std::move(renderer)), m_showBoxes(std::move(show)) {}

    /// Paints the list as large as it fits on the renderer's output, with black around it, and shows it.
    /// Given the areas of the world where the list differs from the one shown last, it paints only them again
    /// once it has that frame, kept or in place; with none, all of the list is painted.
    void present(const DrawList& list, std::span<const Rect> changed = {});
    /// Paints the list off screen, that many pixels large.
    Bitmap snapshot(const DrawList& list, Size pixels);
    /// The frame shown last, when it was painted in part or in place; empty when it was painted whole.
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
        m_outputHolds = {};
    }

private:
    struct Texture {
        SdlPtr<SDL_Texture> handle;
        std::weak_ptr<const Image> image;
        Size pixels;
        bool opaque = false;
        uint64_t lastPaint = 0;
    };

    void presentInPlace(const DrawList& list, Size output, std::span<const Rect> changed);
    bool makeFrame(Size output);
    void paint(const DrawList& list, Size output);
    /// Gives the boxes of the output that it painted.
    std::vector<SDL_Rect> paintAreas(const DrawList& list, Size output, std::span<const Rect> changed);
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
    ShowBoxes m_showBoxes;        // set when the output keeps its pixels
    Size m_outputHolds;           // of the output, when it holds the frame shown last in place
};

}  // namespace engine
