// An SVG or PNG image that can be turned into pixels at the size it is drawn. Needs no GL context.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/overlay/Bitmap.h"

#include <string>

namespace Engine {

class Picture {
public:
    // Takes the bytes of a file and the size it states. Throws std::runtime_error for an SVG that is cut
    // short.
    Picture(std::string fileBytes, const Vec2& size);

    // Different for every picture of a run; copies share it.
    uint32_t Id() const { return id; }
    // The size that the file states.
    Vec2 Size() const { return size; }
    bool IsVector() const { return isVector; }
    // The picture, `width` pixels wide and in its own proportions.
    Bitmap Rasterize(int width) const;

private:
    std::string bytes;
    uint32_t id;
    Vec2 size{};
    bool isVector = false;
};

}  // namespace Engine
