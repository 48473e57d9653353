/*
 * Turns a list of quads in world units into pixels through SDL, repainting as little as the output
 * allows. Frames go whole onto the output, into a kept frame that is then copied, or in place with
 * the touched boxes handed to a callback. Both painting loops map quads to pixels and leave each
 * to paintQuad, which takes its texture from a cache by image and density. The paint counter ties
 * these together: it is raised before the quads are painted, stamped on the textures they use, and
 * compared when textures are evicted afterwards.
 */
#include "engine/graphics/Canvas.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kMinDensity = 0.125f;
// Textures that the last paint did not use are kept up to this many pixels in all.
constexpr float kSparePixels = 6e6f;

float lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

// Rounds each edge, so that neighbouring boxes leave no seam and text stays sharp.
SDL_Rect wholePixels(const Rect& box) {
    // The clamp keeps the cast to int defined for huge edges. Adding 0.501 sends an edge a hair
    // under a half the same way as the half itself: 2.4995 and 2.5 both give 3.
    const auto nearest = [](float edge) {
        return static_cast<int>(std::floor(std::clamp(edge, -1e6f, 1e6f) + 0.501f));
    };
    // The size comes from the rounded edges, not from a rounded width: a box from 0.4 to 1.6
    // covers pixels 0 to 2, and its neighbour from 1.6 starts at 2.
    const int left = nearest(box.x), top = nearest(box.y);
    return {left, top, nearest(box.maxX()) - left, nearest(box.maxY()) - top};
}

// Every pixel that a box can touch, smooth sampling included.
SDL_Rect reachOf(const Rect& box) {
    const auto edge = [](float at) { return static_cast<int>(std::clamp(at, -1e6f, 1e6f)); };
    // Edges go outward to whole pixels and then one further: a box from 2.3 to 4.6 gives left 1
    // and width 5, so it ends at 6.
    const int left = edge(std::floor(box.x)) - 1, top = edge(std::floor(box.y)) - 1;
    return {left, top, edge(std::ceil(box.maxX())) + 1 - left, edge(std::ceil(box.maxY())) + 1 - top};
}

// The world as large as it fits on the output, in the middle; output pixels have y down.
Transform worldToPixels(Size world, Size output) {
    // Neither side of the world may be zero, as fitInside divides by both. A world of 100 by 100
    // on an output of 200 by 100 has scale 1 and starts at x 50; its y 0 lands on pixel row 100
    // and its y 100 on row 0.
    const Rect view = fitInside(world, output);
    const float scale = view.width / world.width;
    return {{scale, 0}, {0, -scale}, {view.x, view.maxY()}};
}

// The axes span the whole quad, so this allows a drift under a hundredth of a pixel from one side
// to the other. Mirrored quads and half turns count as upright too.
bool isUpright(const Transform& placement) {
    return std::abs(placement.xAxis.y) < 0.01f && std::abs(placement.yAxis.x) < 0.01f;
}

// Compares the cosine of the angle between the axes with 0.001, about 0.06 degrees off a right
// angle. An axis of no length gives 0 > 0, so such a quad is not skewed.
bool isSkewed(const Transform& placement) {
    const Point x = placement.xAxis, y = placement.yAxis;
    return std::abs(x.x * y.x + x.y * y.y) > 1e-3f * lengthOf(x) * lengthOf(y);
}

// In these three, `placement` takes the unit square, y up, to output pixels, y down.

void copyUpright(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                 const Transform& placement) {
    const SDL_Rect box = wholePixels(placement.bounds({0, 0, 1, 1}));
    // With y up in the square and down on the output, an unflipped quad has a negative yAxis.y; a
    // positive one means upside down.
    const int flip =
        (placement.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (placement.yAxis.y > 0 ? SDL_FLIP_VERTICAL : 0);
    if (box.w <= 0 || box.h <= 0) return;
    SDL_RenderCopyEx(renderer, texture, &source, &box, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void copyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                const Transform& placement) {
    // SDL turns a box about its own centre, so the box gets the unturned size and is put around
    // the placed centre. With y down, atan2 gives the clockwise angle that SDL expects.
    const Size size{lengthOf(placement.xAxis), lengthOf(placement.yAxis)};
    const SDL_Rect box = wholePixels(Rect::of(size, placement.apply(kAnchorCentre) - size.centre()));
    const double degrees = std::atan2(placement.xAxis.y, placement.xAxis.x) * 180 / std::numbers::pi;
    if (box.w <= 0 || box.h <= 0) return;
    // The change from y up to y down makes the determinant negative for an unmirrored quad. A
    // positive one is mirrored, and a vertical flip plus the angle covers that: a picture mirrored
    // left to right has an angle of 180 degrees, and the flip sets it upright again.
    SDL_RenderCopyEx(renderer, texture, &source, &box, std::round(degrees * 100) / 100, nullptr,
                     placement.determinant() > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// `source` is in shares of the texture.
void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& source,
                   const Transform& placement, Color4B color) {
    // Texture rows run downward while the square's y runs up, so y 0 takes the bottom edge of the
    // source.
    const auto vertex = [&](float x, float y) {
        const Point at = placement.apply({x, y});
        return SDL_Vertex{{at.x, at.y},
                          {color.r, color.g, color.b, color.a},
                          {source.x + x * source.width, source.maxY() - y * source.height}};
    };
    const SDL_Vertex corners[] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
}

// The coarsest pixels that need not be enlarged, so that smooth scaling never skips any.
float densityFor(const Image& image, float pixelsPerUnit) {
    // Halves from the finest density while the result still covers the need: from 4 with 0.9
    // pixels per unit it goes to 2, then 1, and stops as 0.5 is too coarse. The 0.99 lets a need
    // of 1.005 make do with 1 instead of doubling the texture's sides.
    auto density = static_cast<float>(image.maxDensity);
    while (density > kMinDensity && density / 2 >= pixelsPerUnit * 0.99f) density /= 2;
    return density;
}

}  // namespace

Rect fitInside(Size content, Size room) {
    // The tighter side decides: 4 by 3 in a room of 16 by 9 is scaled by 3, not 4, and gives 12 by
    // 9 with 2 free on the left and right.
    const Size size = content * std::min(room.width / content.width, room.height / content.height);
    return Rect::of(size, room.centre() - size.centre());
}

// A whole frame is painted straight onto the output, which is cheaper than through the kept frame, and
// leaves that frame behind: the first change after it paints the kept frame whole.
void Canvas::present(const DrawList& list, std::span<const Rect> changed) {
    SDL_Renderer* renderer = m_renderer.get();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Size output{static_cast<float>(width), static_cast<float>(height)};
    if (m_showBoxes) return presentInPlace(list, output, changed);
    if (changed.empty() || !makeFrame(output)) {
        m_frameIsShown = false;
        paint(list, output);
    } else {
        SDL_SetRenderTarget(renderer, m_frame.get());
        // A frame that makeFrame has just created is not marked as shown, so it is painted whole
        // here before later changes can build on it.
        if (m_frameIsShown) {
            paintAreas(list, output, changed);
        } else {
            paint(list, output);
        }
        // The target must be the output again before the copy, or the frame would be copied onto
        // itself.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, m_frame.get(), nullptr, nullptr);
        m_frameIsShown = true;
    }
    SDL_RenderPresent(renderer);
}

// An output of another size than the one painted last, a window's surface after a resize, holds nothing yet.
void Canvas::presentInPlace(const DrawList& list, Size output, std::span<const Rect> changed) {
    std::vector<SDL_Rect> boxes;
    if (!changed.empty() && m_outputHolds == output) {
        boxes = paintAreas(list, output, changed);
    } else {
        paint(list, output);
        boxes.push_back({0, 0, static_cast<int>(output.width), static_cast<int>(output.height)});
    }
    // SDL may queue its drawing commands; the callback reads the pixels themselves, so they have
    // to be carried out first.
    SDL_RenderFlush(m_renderer.get());
    m_outputHolds = output;
    if (!boxes.empty()) m_showBoxes(boxes);
}

// Whether there is a frame of the output's size, made anew when it is lost or the output has another size.
// A renderer that cannot paint into a texture has none, and paints every frame whole.
bool Canvas::makeFrame(Size output) {
    if (m_frame && m_framePixels == output) return true;
    // Also clears m_frameIsShown, which would otherwise vouch for the contents of the new,
    // unpainted texture.
    dropFrame();
    if (output.isEmpty() || !SDL_RenderTargetSupported(m_renderer.get())) return false;
    m_frame.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(output.width), static_cast<int>(output.height)));
    if (!m_frame) {
        logError("cannot keep the frame: ", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(m_frame.get(), SDL_BLENDMODE_NONE);
    // Set only on success. After a failure m_frame is null, so the next call tries again.
    m_framePixels = output;
    return true;
}

Bitmap Canvas::shownFrame() {
    SDL_Renderer* renderer = m_renderer.get();
    // In place, the pixels are read from the output itself; otherwise from the kept frame, which
    // counts only while it matches what was shown last.
    const Size pixels = m_showBoxes ? m_outputHolds : m_framePixels;
    if (pixels.isEmpty() || (!m_showBoxes && !m_frameIsShown) ||
        SDL_SetRenderTarget(renderer, m_showBoxes ? nullptr : m_frame.get()) != 0)
        return {};
    Bitmap shown(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), shown.pitch()) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    return read ? shown : Bitmap{};
}

Bitmap Canvas::snapshot(const DrawList& list, Size pixels) {
    SDL_Renderer* renderer = m_renderer.get();
    Bitmap shot(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const SdlPtr<SDL_Texture> target(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, shot.width(), shot.height()));
    // The snapshot leaves the kept frame and its flags alone, but it shares the texture cache and
    // counts as a paint, so textures that only the shown list uses become spare.
    bool done = target && SDL_SetRenderTarget(renderer, target.get()) == 0;
    if (done) {
        paint(list, pixels);
        done =
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.data(), shot.pitch()) == 0;
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (done) return shot;
    logError("cannot capture the screen: ", SDL_GetError());
    return {};
}

void Canvas::paint(const DrawList& list, Size output) {
    SDL_Renderer* renderer = m_renderer.get();
    // Has to come before the first quad: textureFor stamps this number on what it uses, and
    // evictTextures takes other numbers as spare.
    ++m_paints;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    const Transform toPixels = worldToPixels(list.world, output);
    for (const Quad& quad : list.quads) {
        const SDL_Rect clip = wholePixels(toPixels.bounds(quad.clip));
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        paintQuad(quad, toPixels * quad.placement, toPixels.xAxis.x);
    }
    // The clip stays set in the renderer, so the last quad's would cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
    evictTextures();
}

// Each area is painted as the whole frame paints it: black, then every quad that reaches into it, back to
// front, each in its own clip.
std::vector<SDL_Rect> Canvas::paintAreas(const DrawList& list, Size output, std::span<const Rect> changed) {
    SDL_Renderer* renderer = m_renderer.get();
    ++m_paints;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const Transform toPixels = worldToPixels(list.world, output);
    const float scale = toPixels.xAxis.x;
    const SDL_Rect screen{0, 0, static_cast<int>(output.width), static_cast<int>(output.height)};
    std::vector<SDL_Rect> painted;
    for (const Rect& area : changed) {
        const SDL_Rect reach = reachOf(toPixels.bounds(area));
        SDL_Rect box;
        // An area wholly off the output is skipped and not reported as painted.
        if (!SDL_IntersectRect(&reach, &screen, &box)) continue;
        painted.push_back(box);
        SDL_RenderSetClipRect(renderer, &box);
        // Set anew for each area, because paintQuad changes the draw colour. Without the black,
        // translucent quads would blend over their own earlier pixels. Boxes that overlap after
        // growing do no harm, as each starts from black again.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &box);
        for (const Quad& quad : list.quads) {
            const SDL_Rect quadReach = reachOf(toPixels.bounds(quad.bounds()));
            const SDL_Rect quadClip = wholePixels(toPixels.bounds(quad.clip));
            SDL_Rect clip;
            if (!SDL_HasIntersection(&quadReach, &box) || !SDL_IntersectRect(&quadClip, &box, &clip))
                continue;
            SDL_RenderSetClipRect(renderer, &clip);
            paintQuad(quad, toPixels * quad.placement, scale);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // Must precede evictTextures, which would otherwise count the textures of skipped quads as
    // spare.
    markUsed(list, scale);
    evictTextures();
    return painted;
}

void Canvas::paintQuad(const Quad& quad, const Transform& placement, float pixelsPerUnit) {
    SDL_Renderer* renderer = m_renderer.get();
    const Color4B color = quad.color;
    if (!quad.picture) {
        if (!isUpright(placement)) return drawTriangles(renderer, nullptr, {}, placement, color);
        const SDL_Rect box = wholePixels(placement.bounds({0, 0, 1, 1}));
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        if (box.w > 0 && box.h > 0) SDL_RenderFillRect(renderer, &box);
        return;
    }

    const Rect& part = quad.picture.source();
    const Texture& texture = textureFor(quad.picture.image(), quad.magnification * pixelsPerUnit);
    SDL_Texture* handle = texture.handle.get();
    // An empty image or a failed upload leaves no handle, and the quad is left out.
    if (!handle) return;
    // The blend mode belongs to the texture, which other quads may share with another tint or
    // turn, so it is set for each draw.
    SDL_SetTextureBlendMode(handle, texture.opaque && color.a == 255 && isUpright(placement)
                                        ? SDL_BLENDMODE_NONE
                                        : SDL_BLENDMODE_BLEND);
    const Size whole = quad.picture.image()->size;
    // Shares of the image do not depend on the density of the texture. In an image 100 wide, a
    // part from 25 that is 50 wide has shares 0.25 and 0.5; on a texture 200 wide that is 50 and
    // 100.
    const Rect share{part.x / whole.width, part.y / whole.height, part.width / whole.width,
                     part.height / whole.height};
    // Leaves before the colour is set on the texture, since SDL_RenderGeometry takes colour from
    // the vertices.
    if (isSkewed(placement)) return drawTriangles(renderer, handle, share, placement, color);

    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    const SDL_Rect source = wholePixels(Transform::onto(Rect::of(texture.pixels)).bounds(share));
    (isUpright(placement) ? copyUpright : copyTurned)(renderer, handle, source, placement);
}

const Canvas::Texture& Canvas::textureFor(const std::shared_ptr<const Image>& image, float pixelsPerUnit) {
    const float density = densityFor(*image, pixelsPerUnit);
    Texture& texture = m_textures[{image.get(), density}];
    // A new entry has an empty weak pointer and so counts as expired. The check also catches a new
    // image at the address of one that is gone. A failed upload keeps its live image, so it is not
    // tried again on each paint.
    if (texture.image.expired()) texture = upload(image, density);
    texture.lastPaint = m_paints;
    return texture;
}

// The textures of the quads that a painting of some areas left out are still in use.
void Canvas::markUsed(const DrawList& list, float pixelsPerUnit) {
    for (const Quad& quad : list.quads) {
        if (!quad.picture) continue;
        const Image& image = *quad.picture.image();
        // The density must be worked out just as for textureFor, or the lookup misses. It uses
        // find, so that nothing is inserted or uploaded for quads that were not painted.
        const auto texture = m_textures.find({&image, densityFor(image, quad.magnification * pixelsPerUnit)});
        if (texture != m_textures.end()) texture->second.lastPaint = m_paints;
    }
}

Canvas::Texture Canvas::upload(const std::shared_ptr<const Image>& image, float density) {
    // Images are rendered at density 1 or finer, and coarser ones come from halving: for 0.25 the
    // picture is rendered at 1 and halved twice.
    Bitmap bitmap = image->render(static_cast<int>(std::max(density, 1.0f)));
    for (float made = 1; made > density; made /= 2) bitmap = bitmap.halved();
    Texture texture{nullptr, image, bitmap.size(), bitmap.isOpaque()};
    if (bitmap.isEmpty()) return texture;

    if (!texture.opaque) bitmap.bleedEdges();
    texture.handle.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height()));
    const SdlPtr<SDL_Surface> native(
        SDL_ConvertSurfaceFormat(asSurface(bitmap).get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!texture.handle || !native) {
        logError("cannot make a texture: ", SDL_GetError());
        // Without its pixels the texture would show undefined contents, so the handle goes even if
        // only the conversion failed.
        texture.handle.reset();
        return texture;
    }
    SDL_UpdateTexture(texture.handle.get(), nullptr, native->pixels, native->pitch);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void Canvas::evictTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.image.expired(); });
    for (;;) {
        float spare = 0;
        auto oldest = m_textures.begin();
        for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry) {
            const Texture& texture = entry->second;
            if (texture.lastPaint != m_paints) spare += texture.pixels.width * texture.pixels.height;
            if (texture.lastPaint < oldest->second.lastPaint) oldest = entry;
        }
        // Above the limit there is at least one spare texture, and its number is lower than that
        // of the textures in use, so the oldest is never one just painted. Two spare ones of 2048
        // by 2048 make about 8.4 million pixels: the older goes, and 4.2 million may stay.
        if (spare <= kSparePixels) return;
        m_textures.erase(oldest);
    }
}

}  // namespace engine
