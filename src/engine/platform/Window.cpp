#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps memory in globals, which would look lost once its driver is unloaded. So no library is ever
// unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL leaves a buffer behind in D-Bus, which the game itself never calls.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// SDL keeps data for each thread, such as its last error, until the thread ends; the main thread's lives on
// through the leak check, which does not look into thread-local storage (see tools/sanitize). So it is freed
// as the program exits, after everything of ours that could still call SDL.
[[gnu::constructor]] static void FreeSdlDataOfTheMainThreadAtExit() {
    std::atexit(SDL_TLSCleanup);
}
#endif

namespace Engine {

namespace {

constexpr glm::ivec2 kSmallestWindow{135, 135};

void RequestSurface(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    Native(bool hidden, bool forceEgl) {
        if (hidden) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        }
        // A hidden window has no event loop to hear of SIGTERM, so the signal keeps its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, forceEgl ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw WindowError(fmt::format("The game cannot open a window ({}).", SDL_GetError()));
        }
    }

    ~Native() {
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const WindowOptions& options, int samples) {
        Close();
        RequestSurface(samples);
        const Uint32 flags =
            SDL_WINDOW_OPENGL |
            (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.x, options.size.y, flags);
        if (window) context = SDL_GL_CreateContext(window);
        return context != nullptr;
    }

    void Close() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
    }
};

Window::Window(const WindowOptions& options) {
    const auto open = [&](bool forceEgl) {
        // SDL chooses between GLX and EGL as its video starts, so that has to stop first.
        native.reset();
        native = std::make_unique<Native>(options.hidden, forceEgl);
        return (options.samples > 1 && native->Open(options, options.samples)) || native->Open(options, 0);
    };
    // On X11 a software driver hands frames over in shared memory through GLX, but sends them down a socket
    // through EGL, which takes milliseconds longer. So EGL is for where GLX is missing.
    if (!open(false) && !open(true)) {
        throw WindowError(
            fmt::format("The game needs OpenGL ES 3.0, which is not available here ({}).", SDL_GetError()));
    }
    if (!options.hidden) {
        SDL_SetWindowMinimumSize(native->window, kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            Log::Warning("There is no display: the game runs unseen.");
        }
    }
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(native->window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

}  // namespace Engine
