// A few large textures that hold every sprite and glyph on the screen, so that they draw together.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/overlay/Bitmap.h"

namespace Engine {

// Where a bitmap lies in the atlas.
struct AtlasRegion {
    unsigned texture = 0;
    // Texture coordinates of the bitmap's bottom-left and top-right corners.
    Vec2 bottomLeft{};
    Vec2 topRight{};

    // The texture coordinates of a point given as fractions of the bitmap, from its bottom-left corner.
    Vec2 At(const Vec2& fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
};

class Atlas {
public:
    // The side of one texture: the largest that every OpenGL ES 3.0 device has.
    static constexpr int kPageSize = 2048;
    static constexpr int kLargestBitmap = kPageSize - 2;

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas() { Clear(); }

    // Binds a texture of the atlas to the active unit.
    AtlasRegion Add(const Bitmap& bitmap);
    size_t PageCount() const { return pages.size(); }
    // Every region handed out becomes invalid.
    void Clear();

private:
    // A strip across a page that is filled from the left with bitmaps of about its height.
    struct Shelf {
        unsigned texture;
        int y;
        int height;
        int usedWidth = 0;
    };
    struct Page {
        unsigned texture = 0;
        int usedHeight = 0;
    };

    Shelf& FindShelf(glm::ivec2 size);
    Page& FindPage(int height);

    std::vector<Page> pages;
    std::vector<Shelf> shelves;
};

}  // namespace Engine
