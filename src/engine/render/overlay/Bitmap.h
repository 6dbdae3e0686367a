// Pixels in memory, on their way into the overlay's atlas.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

struct Bitmap {
    // Red, green, blue and alpha, with the colour already multiplied by the alpha.
    using Pixel = std::array<uint8_t, 4>;

    glm::ivec2 size{};
    // Row by row, from the top.
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(size.x * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
};

}  // namespace Engine
