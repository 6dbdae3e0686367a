/*
 * Add pads a bitmap, finds it a place on a shelf, uploads it there and returns the texture
 * coordinates of the part inside the margin. Shelves are stacked down a page and filled from the
 * left. Space is never given back singly; Clear drops all pages and shelves together.
 */
#include "engine/render/overlay/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {

namespace {

// Shelf heights are multiples of this, so that glyphs of one size share a shelf.
constexpr int kShelfStep = 16;
// A bitmap is not put on a shelf more than this many times its height.
constexpr int kMostShelfWaste = 2;

// Repeats the outermost pixels once, so that filtering at the edge never picks up a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap result(bitmap.size + 2);
    for (int y = 0; y < result.size.y; ++y) {
        // For a bitmap 3 pixels high, the rows 0 to 4 of the result come from rows 0, 0, 1, 2, 2.
        // The bitmap must have at least one pixel each way.
        const int row = std::clamp(y - 1, 0, bitmap.size.y - 1);
        result.At(0, y) = bitmap.At(0, row);
        std::copy_n(&bitmap.At(0, row), bitmap.size.x, &result.At(1, y));
        result.At(result.size.x - 1, y) = bitmap.At(bitmap.size.x - 1, row);
    }
    return result;
}

}  // namespace

// Neither side of the bitmap may exceed kLargestBitmap, as the margin adds 2 pixels and no shelf
// or page is larger than kPageSize.
AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = WithMargin(bitmap);
    Shelf& shelf = FindShelf(padded.size);
    const glm::ivec2 corner(shelf.usedWidth, shelf.y);
    shelf.usedWidth += padded.size.x;

    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, padded.size.x, padded.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.pixels.data());

    // The 1 steps over the margin. A 10 by 10 bitmap placed at (0, 0) spans 1/2048 to 11/2048; its
    // top row is uploaded first, so the bottom has the larger y.
    const Vec2 first = Vec2(corner + 1) / float{kPageSize};
    const Vec2 last = Vec2(corner + 1 + bitmap.size) / float{kPageSize};
    return {shelf.texture, {first.x, last.y}, {last.x, first.y}};
}

void Atlas::Clear() {
    for (const Page& page : pages) glDeleteTextures(1, &page.texture);
    pages.clear();
    shelves.clear();
}

Atlas::Shelf& Atlas::FindShelf(glm::ivec2 size) {
    // Rounds up to a whole step: a height of 20 becomes 32, which suits shelves 32 to 64 high.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * kMostShelfWaste;
        if (suits && shelf.usedWidth + size.x <= kPageSize) return shelf;
    }
    Page& page = FindPage(height);
    // The shelf starts where the page's used part ends, so this is read before the page's height
    // grows.
    shelves.push_back({page.texture, page.usedHeight, height});
    page.usedHeight += height;
    return shelves.back();
}

Atlas::Page& Atlas::FindPage(int height) {
    for (Page& page : pages) {
        if (page.usedHeight + height <= kPageSize) return page;
    }
    Page& page = pages.emplace_back();
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // The new storage has undefined contents, and only the margins keep filtering from reaching
    // it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSize, kPageSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

}  // namespace Engine
