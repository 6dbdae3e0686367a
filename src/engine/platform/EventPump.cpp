/*
 * Each pump empties SDL's queue into the world and its Input, then measures the window, so a
 * resize shows in the same frame. Mouse and finger positions are both turned into pixels counted
 * from the bottom-left corner before Input hears of them. Quitting is only noted while events are
 * handled, and reported when the queue is empty.
 */
#include "engine/platform/EventPump.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace Engine {

namespace {

// A signal does not wake the wait, so it has to end by itself now and then.
constexpr int kLongestWaitMs = 100;

// Only keys that edit or navigate are named here; characters arrive as text input instead.
Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::None;
    }
}

void OfferKeyboard(bool isWanted) {
    // A real keyboard always types; stopping it would lose what is typed in the frame a field is pressed.
    if (!SDL_HasScreenKeyboardSupport() || isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void FitScreen(Screen& screen, glm::ivec2 pixelSize) {
    // At least one pixel each way, as a window may report no size at all.
    screen.width = std::max(pixelSize.x, 1);
    screen.height = std::max(pixelSize.y, 1);
    screen.dpi = screen.Size().y / Screen::kPhoneHeightInches;
}

EventPump::EventPump(Window& window, World& world)
    : window(window), world(world), input(world.Get<Input>()) {}

bool EventPump::Pump() {
    OfferKeyboard(input.textReaders > 0);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    FitScreen(world.GetScreen(), window.PixelSize());
    world.GetScreen().keyboardHeight = static_cast<float>(Platform::KeyboardHeight());
    return !isQuitting;
}

void EventPump::WaitForEvent() {
    // Without a place to put it, SDL leaves the event in the queue for the next Pump.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: isQuitting = true; break;
        case SDL_APP_WILLENTERBACKGROUND: world.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world.SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) world.SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                world.SetPaused(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(MousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Release(MousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.Move(MousePoint(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN: {
            // Editing keys repeat while they are held; Return must act once.
            const Key key = ToKey(event.key.keysym.sym);
            if (key != Key::None && !(event.key.repeat && key == Key::Return)) input.PressKey(key);
            break;
        }
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    if (event.type == SDL_FINGERDOWN && !finger) finger = event.tfinger.fingerId;
    // With finger 5 down, finger 7 is turned away here. When 5 lifts, `finger` is empty and equals
    // no id, so 7 stays ignored until a finger goes down anew.
    if (finger != event.tfinger.fingerId) return;

    // SDL gives fingers as shares of the window from its top-left corner: (0.5, 0.25) on 1080 by
    // 1920 pixels becomes (540, 1440).
    const Vec2 point = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(window.PixelSize());
    if (event.type == SDL_FINGERDOWN) input.Press(point);
    if (event.type == SDL_FINGERMOTION) input.Move(point);
    if (event.type == SDL_FINGERUP) {
        input.Release(point);
        finger.reset();
    }
}

Vec2 EventPump::MousePoint(int x, int y) const {
    const Vec2 points(window.PointSize());
    // Half a point is added to aim at the middle of the point, not its corner. In a window of 540
    // by 960 points with twice as many pixels each way, (0, 0) becomes (0.5, 959.5) and then (1,
    // 1919).
    const Vec2 middle = Vec2(x, y) + 0.5f;
    return Vec2(middle.x, points.y - middle.y) * (Vec2(window.PixelSize()) / points);
}

}  // namespace Engine
