#include "engine/graphics/Display.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

// More boxes than this are joined, the pair that grows least first: each box is painted apart.
constexpr std::size_t kMostAreas = 4;
// Changes that cover more of the world than this share are painted as a whole frame.
constexpr float kMostChangedShare = 0.6f;

float areaOf(const Rect& box) {
    return box.width * box.height;
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x <= b.maxX() && b.x <= a.maxX() && a.y <= b.maxY() && b.y <= a.maxY();
}

// Boxes that touch become one.
void addArea(std::vector<Rect>& areas, Rect box) {
    if (box.isEmpty()) return;
    for (auto other = areas.begin(); other != areas.end();) {
        if (overlap(*other, box)) {
            box = unionOf(box, *other);
            areas.erase(other);
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(box);
}

void joinToFew(std::vector<Rect>& areas) {
    while (areas.size() > kMostAreas) {
        std::size_t first = 0, second = 1;
        float leastGrowth = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float growth =
                    areaOf(unionOf(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
                if (growth < leastGrowth) leastGrowth = growth, first = i, second = j;
            }
        }
        const Rect joined = unionOf(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
        addArea(areas, joined);
    }
}

SdlPtr<SDL_Surface> frameSurface(Size size) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGB888));
}

class OffscreenDisplay final : public Display {
public:
    OffscreenDisplay(Size size, Showing showing)
        : Display(size),
          m_surface(frameSurface(size)),
          m_screen(showing == Showing::InPlace ? frameSurface(size) : nullptr),
          m_canvas(canvasFor(m_surface.get(), m_screen.get())) {}

    Bitmap shownFrame() override { return m_screen ? toBitmap(m_screen.get()) : Display::shownFrame(); }

private:
    Canvas& canvas() override { return m_canvas; }

    // Painted in place, the boxes go from the painted surface to the screen, as a window's surface sends
    // them.
    static Canvas canvasFor(SDL_Surface* painted, SDL_Surface* screen) {
        SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(painted));
        if (!screen) return Canvas(std::move(renderer));
        SDL_SetSurfaceBlendMode(painted, SDL_BLENDMODE_NONE);
        return {std::move(renderer), [painted, screen](std::span<const SDL_Rect> boxes) {
                    for (SDL_Rect box : boxes) {
                        SDL_Rect onScreen = box;
                        SDL_BlitSurface(painted, &box, screen, &onScreen);
                    }
                }};
    }

    SdlPtr<SDL_Surface> m_surface;
    SdlPtr<SDL_Surface> m_screen;
    Canvas m_canvas;
};

}  // namespace

// A pixel outside every changed quad is covered by the same quads, in the same order, in both lists. The
// quads that the lists share at their start and their end keep their places; between them, quads are
// compared place by place when both lists have as many there, and all count as changed when not.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
    if (before.world != after.world || after.world.isEmpty()) return {};
    const std::vector<Quad>& old = before.quads;
    const std::vector<Quad>& now = after.quads;
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t start = 0, end = 0;  // the lengths of the shared start and end
    while (start < shorter && old[start] == now[start]) ++start;
    while (end < shorter - start && old[old.size() - 1 - end] == now[now.size() - 1 - end]) ++end;

    std::vector<Rect> areas;
    const bool inPlace = old.size() == now.size();
    for (std::size_t i = start; i < old.size() - end; ++i) {
        if (!inPlace || old[i] != now[i]) addArea(areas, old[i].bounds());
    }
    for (std::size_t i = start; i < now.size() - end; ++i) {
        if (!inPlace || old[i] != now[i]) addArea(areas, now[i].bounds());
    }
    joinToFew(areas);
    float changed = 0;
    for (const Rect& area : areas) changed += areaOf(area);
    if (changed > kMostChangedShare * after.world.width * after.world.height) return {};
    return areas;
}

void Display::show(const DrawList& list) {
    if (list == m_shown) return;
    const std::vector<Rect> changed = changedAreas(m_shown, list);
    m_shown = list;
    ++m_paintCount;
    canvas().present(list, changed);
}

Bitmap Display::shownFrame() {
    return canvas().shownFrame();
}

void Display::targetsReset() {
    canvas().dropFrame();
    invalidate();
}

Bitmap Display::snapshot(const DrawList& list) {
    return canvas().snapshot(list, m_frameSize);
}

std::unique_ptr<Display> makeOffscreenDisplay(Size frameSize, Showing showing) {
    return std::make_unique<OffscreenDisplay>(frameSize, showing);
}

}  // namespace engine
