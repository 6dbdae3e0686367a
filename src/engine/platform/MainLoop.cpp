/*
 * Alternates between handling events and drawing a frame, and paces the frames by a due time that
 * moves on by one period each.
 */
#include "engine/platform/MainLoop.h"

#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

#include <chrono>
#include <thread>

namespace Engine {

void RunMainLoop(Window& window, World& world, const std::function<void(float seconds)>& frame) {
    using Timer = std::chrono::steady_clock;

    EventPump events(window, world);
    Timer::time_point previous = Timer::now();
    Timer::time_point due = previous;
    while (events.Pump()) {
        if (world.IsPaused()) {
            events.WaitForEvent();
            // The pause must not count as time passed in the next frame.
            previous = Timer::now();
            continue;
        }
        const Timer::time_point now = Timer::now();
        frame(std::chrono::duration<float>(now - previous).count());
        previous = now;
        window.Present();

        // After a slow frame the pace starts afresh, rather than hurrying to catch up.
        const Timer::duration period =
            Timer::duration(std::chrono::seconds(1)) / std::max(world.targetFrameRate, 1);
        // At 50 frames a second, a frame done after 12 ms sleeps for 8; one done after 35 ms does
        // not sleep.
        due = std::max(due + period, Timer::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace Engine
