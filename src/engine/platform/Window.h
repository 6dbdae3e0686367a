// The window that stands for the phone's screen, with its OpenGL ES 3.0 context.
// The context is current on the creating thread for as long as the window lives.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{540, 960};
    // Samples per pixel; 0 is no multisampling. A driver that cannot do it gives a plain surface.
    int samples = 0;
    // Draws into memory and needs no display: for tests and screenshots. Such a window keeps its size.
    bool hidden = false;
};

// Its text is one sentence, fit to show to the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // The surface has 8-bit colour, and need have no depth or stencil. Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();

    // The size of the drawing surface, in pixels.
    glm::ivec2 PixelSize() const;
    // The size in the units that mouse positions come in; smaller than PixelSize on a dense display.
    glm::ivec2 PointSize() const;
    // Shows what has been drawn.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace Engine
