// Ownership of SDL's images, for the files of this folder that get their pixels from SDL.
#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <memory>

namespace Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A copy whose pixels are bytes of red, green, blue and alpha; empty for an empty surface.
inline Surface ToRgba(const Surface& surface) {
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

inline uint8_t* RgbaAt(const Surface& surface, int x, int y) {
    return static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
}

}  // namespace Engine
