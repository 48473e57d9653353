#pragma once

// For the engine's own .cpp files: no header that the game includes may bring SDL in.
#include <SDL.h>

#include <memory>

#include "engine/graphics/Bitmap.h"

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// A copy of the surface's pixels; empty for null.
Bitmap toBitmap(SDL_Surface* surface);
/// A surface over the bitmap's own pixels, to be read while the bitmap lives.
SdlPtr<SDL_Surface> asSurface(const Bitmap& bitmap);

}  // namespace engine
