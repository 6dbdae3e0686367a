// The finger and the keyboard. The window, or a test, feeds events in at any time, and they take
// effect at the start of the next frame. Positions are pixels from the bottom-left corner.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/World.h"

#include <deque>

namespace Engine {

enum class Key { None, Return, Escape, Backspace, Delete, Left, Right, Home, End };

// Either a key or some typed text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

class Input : public System {
public:
    static Input& Current() { return World::Current().Get<Input>(); }

    // A frame takes at most one press or release, so a quick tap lasts two frames and is never lost.
    // A press while the finger is down, or a release while it is up, only moves it.
    void Press(const Vec2& point) { events.push_back({Event::Press, point}); }
    void Move(const Vec2& point) { events.push_back({Event::Move, point}); }
    void Release(const Vec2& point) { events.push_back({Event::Release, point}); }
    void Tap(const Vec2& point);
    void PressKey(Key key) { pendingKeystrokes.push_back({key}); }
    void Type(std::string text) { pendingKeystrokes.push_back({Key::None, std::move(text)}); }

    const Vec2& PointerPosition() const { return position; }
    // These three hold for one frame. A touch is cancelled when the game goes to the background.
    bool WasPointerPressed() const { return change == Event::Press && !IsReserved(); }
    bool WasPointerReleased() const { return change == Event::Release && !IsReserved(); }
    bool WasPointerCancelled() const { return change == Event::Cancel; }

    bool WasKeyPressed(Key key) const;
    // This frame's, in the order they were made.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

    // How many text fields have the focus. The platform offers its keyboard while there is one.
    int textReaders = 0;
    // While this is above zero the finger reaches only the interface, and reads as lifted here.
    int pointerReservations = 0;

    void Run(Phase phase) override;
    void OnPause(bool paused) override;

private:
    friend class PointerRouter;

    struct Event {
        enum Kind { Move, Press, Release, Cancel };
        Kind kind;
        Vec2 point;
    };

    bool IsReserved() const { return pointerReservations > 0; }

    std::deque<Event> events;
    std::vector<Keystroke> pendingKeystrokes;
    std::vector<Keystroke> keystrokes;
    Vec2 position{};
    bool down = false;
    Event::Kind change = Event::Move;
};

}  // namespace Engine
