// Everything that one run of the game consists of: the scene tree, the clock, the content, the
// engine's systems and the outside services. One world exists at a time; whoever owns it steps it.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Content;
class Lifecycle;
class Node;
class Registry;
class RoutineScheduler;
class SceneLoad;

// The points of a frame at which systems run, in order. Physics comes once for each physics step,
// and AfterPhysics once a frame, steps or not.
enum class Phase {
    Input,
    Physics,
    AfterPhysics,
    Pointer,
    Tweens,
    Animators,
    Cameras,
    Particles,
    Layout,
    Draw
};

// A part of the engine that works once a frame for all its components. `World::Get` makes it on first use.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase /*phase*/) {}
    virtual void OnPause(bool /*paused*/) {}
};

class World {
public:
    struct Options {
        // Searched in order.
        std::vector<std::string> contentFolders;
        uint64_t seed = 0;
    };

    explicit World(Options options);
    // Destroys the nodes, and then the systems and services, the newest first.
    ~World();

    static World& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    // Runs one frame. Throws `ContentError` when a scene that is due cannot be loaded.
    void Step(float realSeconds);
    // Tells components and systems that the game has gone to the background or come back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    // Tells components, once, that the game is about to end.
    void Quit();

    // Runs `work` on the main thread early in the next frame. May be called from any thread.
    void Post(std::function<void()> work);

    // Replaces the scene by content/scenes/NAME at the start of the next frame.
    void LoadScene(const std::string& name);
    // Reads the scene on another thread, and replaces the present one when that is done and allowed.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);
    // Blocks until a background load has been read, for runs that must repeat frame by frame.
    void WaitForSceneLoad();
    const std::string& SceneName() const { return sceneName; }

    // The nameless node whose children are the top of the scene.
    Node& Root() const;
    Clock& GetClock() { return clock; }
    Random& GetRandom() { return random; }
    Screen& GetScreen() { return screen; }
    Registry& GetRegistry() const;
    Content& GetContent() const;
    Lifecycle& GetLifecycle() const;
    RoutineScheduler& GetRoutines() const;

    int targetFrameRate = 60;

    // The world's one T, made on first use from `T(World&)` or `T()`. It need not be a System.
    template <class T>
    T& Get() {
        if (T* existing = Find<T>()) return *existing;
        if constexpr (std::is_constructible_v<T, World&>) {
            return Provide<T>(std::make_shared<T>(*this));
        } else {
            return Provide<T>(std::make_shared<T>());
        }
    }
    // Hands the world its one T, usually the implementation of a service's interface.
    template <class T>
    T& Provide(std::shared_ptr<T> instance) {
        T& provided = *instance;
        System* system = nullptr;
        if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&provided);
        Store(SlotOf<T>(), std::move(instance), system);
        return provided;
    }
    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }
    // As `Find`, but throws when nobody has provided one.
    template <class T>
    T& Require() const {
        T* found = Find<T>();
        if (!found) ThrowNotProvided(typeid(T));
        return *found;
    }

private:
    struct Parts;

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    static size_t NewSlot();
    void Store(size_t slot, std::shared_ptr<void> instance, System* system);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void Run(Phase phase);
    void RunPostedWork();
    void SwitchSceneIfDue();

    static World* current;

    Clock clock;
    Random random;
    Screen screen;
    std::string sceneName;
    bool paused = false;
    bool quit = false;
    std::vector<void*> slots;
    std::unique_ptr<Parts> parts;
};

}  // namespace Engine
