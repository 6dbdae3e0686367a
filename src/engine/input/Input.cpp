/*
 * Run turns queued events into one frame's state, stopping at the first that lifts or lowers the
 * finger; the rest wait for the next frame.
 */
#include "engine/input/Input.h"

#include <utility>

namespace Engine {

void Input::Tap(const Vec2& point) {
    Press(point);
    Release(point);
}

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::find(keystrokes, key, &Keystroke::key) != keystrokes.end();
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    keystrokes = std::exchange(pendingKeystrokes, {});

    change = Event::Move;
    while (!events.empty() && change == Event::Move) {
        const Event event = events.front();
        events.pop_front();
        position = event.point;
        if (event.kind == Event::Move || down == (event.kind == Event::Press)) continue;
        down = !down;
        change = event.kind;
    }
}

void Input::OnPause(bool paused) {
    // Replaces the queue, so waiting presses are dropped. Run ignores the Cancel if the finger is
    // up.
    if (paused) events.assign({{Event::Cancel, position}});
}

}  // namespace Engine
