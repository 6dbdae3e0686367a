/*
 * Builds the game in one constructor and then hands it to the main loop. The order matters: types
 * are registered before anything is read, the services and the screen size are in place before the
 * view, and the first scene is asked for last, when all of these exist. The view is null when no
 * display is wanted, and RequireView turns any use of it then into an exception.
 */
#include "app/App.h"

#include "engine/audio/AudioDevice.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/LaunchFlags.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasRenderer.h"

namespace Game {

using namespace Engine;

namespace {

constexpr const char* kTitle = "Bladeway";

void MakeDataFolder(const App::Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        throw std::runtime_error("The data folder '" + options.dataFolder +
                                 "' cannot be made: " + error.message());
    }
}

// The game's own folder goes last, so a file of the same name in an extra folder is found first.
World::Options WorldOptions(const App::Options& options) {
    World::Options world{.contentFolders = options.extraContent, .seed = options.seed};
    world.contentFolders.push_back(Platform::ContentFolder());
    return world;
}

}  // namespace

// The overlay captures `this`, so a View must stay where it was built; App holds it by pointer.
// The window is declared first and so opens before the graphics and closes after them.
struct App::View {
    View(World& world, const Options& options)
        : window({.title = kTitle, .size = options.size, .hidden = options.display == Display::Hidden}),
          graphics(world) {
        graphics.drawsEveryStep = options.display == Display::Window;
        graphics.overlay = [this, &world] { return canvases.Draw(world); };
    }

    Window window;
    Graphics graphics;
    CanvasRenderer canvases;
};

App::App(const Options& options) : world(WorldOptions(options)) {
    RegisterEverything(world.GetRegistry());
    MakeDataFolder(options);
    Services::ProvideLocalServices(world, options.dataFolder, options.services);
    world.Get<LaunchFlags>().dev = options.dev;
    FitScreen(world.GetScreen(), options.size);
    if (options.display != Display::None) view = std::make_unique<View>(world, options);
    if (options.display == Display::Window) {
        world.Get<AudioDevice>();
        view->graphics.WarmUp("materials");
    }
    if (!options.firstScene.empty()) world.LoadScene(options.firstScene);
}

// Both members are still alive here. Afterwards the view goes before the world it draws, because
// it is declared later.
App::~App() {
    world.Quit();
}

void App::Run() {
    RunMainLoop(RequireView().window, world, [this](float seconds) { Step(seconds); });
}

Graphics& App::GetGraphics() {
    return RequireView().graphics;
}

App::View& App::RequireView() {
    if (!view) throw std::logic_error("the game was started without a display");
    return *view;
}

}  // namespace Game
