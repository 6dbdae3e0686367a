// A scene being read on another thread. The world switches to it once it is read and allowed in.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>

namespace Engine {

class Content;
class Prefab;

class SceneLoad {
public:
    // The progress of a scene that has been read and waits to be activated.
    static constexpr float kReady = 0.9f;

    SceneLoad(Content& content, std::string name);
    ~SceneLoad() { Wait(); }

    const std::string& Name() const { return name; }
    // Rises towards `kReady` as files are read, and is 1 once the scene is in the world.
    float Progress() const;
    bool IsDone() const { return done; }
    // Allowed unless said otherwise.
    void AllowActivation(bool allow) { allowed = allow; }
    bool ActivationAllowed() const { return allowed; }
    void Wait();

private:
    friend class World;

    // A failed load is due at once: there is nothing to hold back.
    bool IsDue() const { return read && (allowed || failure); }
    std::shared_ptr<Prefab> Finish();

    Content& content;
    std::string name;
    int filesBefore;
    std::shared_ptr<Prefab> scene;
    std::exception_ptr failure;
    std::atomic<bool> read = false;
    bool allowed = true;
    bool done = false;
    std::thread reader;
};

}  // namespace Engine
