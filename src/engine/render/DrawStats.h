// How much drawing a frame took.
#pragma once

namespace Engine {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    DrawStats& operator+=(const DrawStats& other) {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        return *this;
    }
};

}  // namespace Engine
