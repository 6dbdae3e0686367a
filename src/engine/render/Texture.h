// Pictures in memory, and the asset that materials draw them from. Neither needs a GL context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Revision.h"

namespace Engine {

// Four bytes to a pixel, top row first; alpha is not multiplied in.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Reads the bytes of a PNG or SVG file. Throws std::runtime_error.
    static Pixels Decode(std::string_view bytes);
    // Throws std::runtime_error naming the file.
    void SavePng(const std::string& file) const;
    static Pixels Filled(int width, int height, const Color& color);

    // Both count from the top-left corner, and throw std::out_of_range.
    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
};

class Texture : public Asset {
public:
    Pixels pixels;

    // Call after changing the picture of a texture that has been drawn.
    void MarkChanged() { revision.Advance(); }
    const Revision& GetRevision() const { return revision; }

private:
    Revision revision;
};

}  // namespace Engine
