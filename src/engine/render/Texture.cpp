/*
 * Turns image files into tightly packed RGBA bytes and back, with SDL surfaces in between. Decode
 * checks the size that an SVG states before the image library sees the bytes, then converts and
 * copies the rows. Filled, At and Set work on the bytes alone, and the latter two find them
 * through OffsetOf, which checks the range.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The image library sets itself up on first use, which is not safe on two threads at once.
void PrepareImageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

std::size_t OffsetOf(const Pixels& pixels, int x, int y) {
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) {
        throw std::out_of_range("the pixel is outside the picture");
    }
    // Widened before multiplying, so that the product does not overflow an int. In a picture 10
    // wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * pixels.width + x) * kBytesPerPixel;
}

// The SVG reader makes room for whatever size the file states, and leaks on a file that states none.
void RequireModestSvgSize(std::string_view bytes) {
    constexpr double kLongestSide = 4096;
    const std::size_t start = bytes.find("<svg");
    // Bytes without such a tag, as in a PNG, pass on to the image library unchecked.
    if (start == std::string_view::npos) return;
    const std::string tag(bytes.substr(start, bytes.find('>', start) - start));
    double longest = 0;
    for (const std::string_view attribute : {"width=", "height=", "viewBox="}) {
        const std::size_t at = tag.find(attribute);
        if (at == std::string::npos) continue;
        std::istringstream numbers(tag.substr(at + attribute.size()));
        numbers.ignore();  // the quote
        // Reading stops at the first thing that is not a number, such as the closing quote. A
        // viewBox of "0 0 640 480" gives 640.
        for (double number = 0; numbers >> number;) longest = std::max(longest, std::abs(number));
    }
    // Zero means that none of the attributes gave a number other than 0.
    if (longest == 0 || longest > kLongestSide)
        throw std::runtime_error("expected an SVG that states its size, of 4096 at most");
}

}  // namespace

Pixels Pixels::Decode(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("not a usable image: it is empty");
    RequireModestSvgSize(bytes);
    PrepareImageLibrary();
    // SDL_TRUE has the library close the stream, also when loading fails. The stream reads from
    // `bytes` without copying them.
    const Surface loaded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
        SDL_FreeSurface);
    // One fixed byte order lets the rows be copied as they are. A failed load also ends as a null
    // surface, so the check below covers both steps.
    const Surface surface(
        loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("not a usable image: ") + SDL_GetError());
    if (surface->w <= 0 || surface->h <= 0) throw std::runtime_error("not a usable image: it has no size");

    Pixels pixels{surface->w, surface->h};
    const std::size_t rowSize = static_cast<std::size_t>(pixels.width) * kBytesPerPixel;
    pixels.rgba.resize(rowSize * pixels.height);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows of a surface may be padded, so the source moves on by the pitch while the copy stays
    // packed.
    for (int row = 0; row < pixels.height; ++row, source += surface->pitch) {
        std::memcpy(&pixels.rgba[row * rowSize], source, rowSize);
    }
    return pixels;
}

void Pixels::SavePng(const std::string& file) const {
    PrepareImageLibrary();
    // SDL wants bytes it could write to, hence the copy. The surface borrows them, so they are
    // declared first and outlive it.
    std::vector<std::uint8_t> bytes = rgba;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, kBytesPerPixel * 8,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(file + ": cannot be written: " + SDL_GetError());
    }
}

Pixels Pixels::Filled(int width, int height, const Color& color) {
    Pixels pixels{width, height};
    pixels.rgba.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.Set(x, y, color);
    }
    return pixels;
}

Color Pixels::At(int x, int y) const {
    const std::uint8_t* pixel = &rgba[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Pixels::Set(int x, int y, const Color& color) {
    std::uint8_t* pixel = &rgba[OffsetOf(*this, x, y)];
    // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
    // keeps the result within 0 to 255.
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *pixel++ = static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
}

}  // namespace Engine
