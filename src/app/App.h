// The whole game put together: the services, a world that knows every library's components, the first
// scene, and a window if one is wanted. The program, the scripted players and the tests all start here.
#pragma once

#include "engine/scene/World.h"
#include "services/LocalServices.h"

namespace Engine {
class Graphics;
}

namespace Game {

// Adds the components, assets and file formats of every library.
void RegisterEverything(Engine::Registry& registry);

class App {
public:
    enum class Display {
        None,
        // Draws only when `GetGraphics().Draw()` is called, and needs no screen.
        Hidden,
        Window,
    };

    struct Options {
        // Made when it is missing.
        std::string dataFolder;
        glm::ivec2 size{540, 960};
        Display display = Display::None;
        bool dev = false;
        uint64_t seed = 0;
        // Comes into the world with the first step. Empty for none.
        std::string firstScene = "Boot";
        // Searched before the game's own content.
        std::vector<std::string> extraContent;
        Services::LocalSettings services;
    };

    // Throws when the data folder or the window cannot be had.
    explicit App(const Options& options);
    // Tells the world that the game is quitting.
    ~App();

    // Runs one frame. Throws `Engine::ContentError` when a scene cannot be loaded.
    void Step(float realSeconds) { world.Step(realSeconds); }
    // Plays in real time until the player quits. Needs a display.
    void Run();

    Engine::World& GetWorld() { return world; }
    Services::LocalServices& GetServices() { return world.Require<Services::LocalServices>(); }
    // Throws without a display.
    Engine::Graphics& GetGraphics();

private:
    struct View;

    View& RequireView();

    Engine::World world;
    std::unique_ptr<View> view;
};

}  // namespace Game
