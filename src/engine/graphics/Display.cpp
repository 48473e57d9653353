#include "engine/graphics/Display.h"

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(Size size)
        : Display(size),
          m_surface(SDL_CreateRGBSurfaceWithFormat(
              0, static_cast<int>(size.width), static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGB888)),
          m_canvas(SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(m_surface.get()))) {}

private:
    Canvas& canvas() override { return m_canvas; }

    SdlPtr<SDL_Surface> m_surface;
    Canvas m_canvas;
};

}  // namespace

void Display::show(const DrawList& list) {
    if (list == m_shown) return;
    m_shown = list;
    ++m_paintCount;
    canvas().present(list);
}

Bitmap Display::snapshot(const DrawList& list) {
    return canvas().snapshot(list, m_frameSize);
}

std::unique_ptr<Display> makeOffscreenDisplay(Size frameSize) {
    return std::make_unique<OffscreenDisplay>(frameSize);
}

}  // namespace engine
