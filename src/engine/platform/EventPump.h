// Carries what happens to the window into the world: touches, keys, its size, and going to the background.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine {

class Input;
class Window;
class World;
struct Screen;

// Makes the screen stand for a phone's with this many pixels.
void FitScreen(Screen& screen, glm::ivec2 pixelSize);

class EventPump {
public:
    EventPump(Window& window, World& world);

    // Handles all waiting events. False once the player, or a signal, has asked the game to quit.
    bool Pump();
    // Sleeps until there is an event, or for a short while.
    void WaitForEvent();

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 MousePoint(int x, int y) const;

    Window& window;
    World& world;
    Input& input;
    // The first finger down is the pointer; others are ignored until it lifts.
    std::optional<int64_t> finger;
    bool isQuitting = false;
};

}  // namespace Engine
