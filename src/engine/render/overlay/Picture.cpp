#include "engine/render/overlay/Picture.h"

#include "engine/render/overlay/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG";

uint32_t NextId() {
    static std::atomic<uint32_t> last = 0;
    return ++last;
}

// An SVG is drawn `width` pixels wide. A PNG always comes at its own size.
Surface Decode(const std::string& bytes, bool isVector, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return nullptr;
    return ToRgba(
        Surface(isVector ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : IMG_LoadPNG_RW(stream.get())));
}

void Premultiply(const Surface& surface) {
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            uint8_t* pixel = RgbaAt(surface, x, y);
            for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + 127) / 255);
        }
    }
}

// Shrinks by at most a half at a time, so that every source pixel counts.
Surface Resize(Surface surface, glm::ivec2 size) {
    while (surface && glm::ivec2(surface->w, surface->h) != size) {
        const glm::ivec2 step = glm::max(size, glm::ivec2(surface->w, surface->h) / 2);
        Surface next(SDL_CreateRGBSurfaceWithFormat(0, step.x, step.y, 32, SDL_PIXELFORMAT_RGBA32));
        if (next) SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
        surface = std::move(next);
    }
    return surface;
}

}  // namespace

Picture::Picture(std::string fileBytes, const Vec2& size)
    : bytes(std::move(fileBytes)), id(NextId()), size(size) {
    isVector = !bytes.starts_with(kPngSignature);
    if (isVector && bytes.find("</svg>") == std::string::npos) {
        throw std::runtime_error("expected a whole SVG or PNG image");
    }
}

Bitmap Picture::Rasterize(int width) const {
    const float height = static_cast<float>(width) * size.y / size.x;
    Bitmap bitmap({width, std::max(1, static_cast<int>(height + 0.5f))});
    Surface surface = Decode(bytes, isVector, width);
    if (surface) Premultiply(surface);
    if (!isVector) surface = Resize(std::move(surface), bitmap.size);
    if (!surface) return bitmap;

    // The SVG reader rounds its size up, which can leave an empty row or column to drop.
    const glm::ivec2 shared = glm::min(bitmap.size, glm::ivec2(surface->w, surface->h));
    for (int y = 0; y < shared.y; ++y) {
        std::memcpy(&bitmap.At(0, y), RgbaAt(surface, 0, y), shared.x * sizeof(Bitmap::Pixel));
    }
    return bitmap;
}

}  // namespace Engine
