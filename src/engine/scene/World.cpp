/*
 * Owns the node tree, content, routines and services of a game and moves them on by one frame per
 * Step, in a fixed order. Work from outside the frame enters near its start: a loaded scene
 * through pendingScene, and calls through Post. Services are owned by members, in the order in
 * which they were given, while slots holds plain pointers to them.
 */
#include "engine/scene/World.h"

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneLoad.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Engine {

struct World::Parts {
    struct Member {
        size_t slot;
        std::shared_ptr<void> instance;
        System* system;
    };

    Parts(const Clock& clock, std::vector<std::string> folders)
        : content(registry, std::move(folders)), routines(clock) {}

    // Members are destroyed in reverse, so a pending load is let go while the content it reads
    // from still exists.
    Registry registry;
    Content content;
    Node root{""};
    Lifecycle lifecycle;
    RoutineScheduler routines;
    std::vector<Member> members;
    std::shared_ptr<SceneLoad> pendingScene;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
};

World* World::current = nullptr;

World::World(Options options)
    : random(options.seed), parts(std::make_unique<Parts>(clock, std::move(options.contentFolders))) {
    // The destructor does not run after this throw, so current still points to the first world.
    if (current) throw std::logic_error("there is a world already");
    current = this;
    Node& root = parts->root;
    root.isSceneRoot = root.inWorld = root.activeInHierarchy = true;
}

World::~World() {
    WaitForSceneLoad();
    while (Root().ChildCount() > 0) Root().Child(Root().ChildCount() - 1).DestroyNow();
    parts->lifecycle.FreeTheDead();
    while (!parts->members.empty()) {
        // Newest first. Its slot is emptied before it is let go at the end of the loop body, while
        // services given earlier are still in place.
        const Parts::Member newest = std::move(parts->members.back());
        parts->members.pop_back();
        slots[newest.slot] = nullptr;
    }
    current = nullptr;
}

void World::Step(float realSeconds) {
    Lifecycle& lifecycle = parts->lifecycle;
    RoutineScheduler& routines = parts->routines;

    clock.Advance(realSeconds);
    SwitchSceneIfDue();
    Run(Phase::Input);
    RunPostedWork();
    lifecycle.RunStarts();
    while (clock.TakePhysicsStep()) {
        Run(Phase::Physics);
        // Inside the loop, so a routine can wait for several physics steps in one frame, or see
        // none.
        routines.ResumeAfterPhysicsStep();
    }
    Run(Phase::AfterPhysics);
    Run(Phase::Pointer);
    lifecycle.RunUpdates();
    routines.ResumeAfterUpdates();
    Run(Phase::Tweens);
    Run(Phase::Animators);
    lifecycle.RunLateUpdates();
    Run(Phase::Cameras);
    Run(Phase::Particles);
    Run(Phase::Layout);
    Run(Phase::Draw);
    routines.ResumeAtEndOfFrame();
    lifecycle.RunDestruction();
    // Comes last, because plain pointers taken from a Ref are good until the end of the frame.
    lifecycle.FreeTheDead();
}

void World::Run(Phase phase) {
    // By index, because a system may bring another into being.
    for (size_t i = 0; i < parts->members.size(); ++i) {
        if (System* system = parts->members[i].system) system->Run(phase);
    }
}

void World::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    for (size_t i = 0; i < parts->members.size(); ++i) {
        if (System* system = parts->members[i].system) system->OnPause(paused);
    }
    Lifecycle::NotifyPause(Root(), paused);
}

void World::Quit() {
    // The flag is set before the handlers run, so a Quit from one of them does nothing.
    if (!std::exchange(quit, true)) Lifecycle::NotifyQuit(Root());
}

void World::Post(std::function<void()> work) {
    const std::lock_guard lock(parts->postMutex);
    parts->posted.push_back(std::move(work));
}

void World::RunPostedWork() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(parts->postMutex);
        // The batch runs outside the lock, so posted work can itself call Post; what it adds waits
        // for the next frame.
        batch.swap(parts->posted);
    }
    for (const auto& work : batch) Guarded(Root(), work);
}

void World::LoadScene(const std::string& name) {
    // Waits only for the reading. The switch comes in the next Step, and so does the exception of
    // a failed load.
    LoadSceneInBackground(name)->Wait();
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(const std::string& name) {
    // An earlier load that has not been switched to yet is read to its end and then replaced.
    WaitForSceneLoad();
    return parts->pendingScene = std::make_shared<SceneLoad>(parts->content, name);
}

void World::WaitForSceneLoad() {
    if (parts->pendingScene) parts->pendingScene->Wait();
}

void World::SwitchSceneIfDue() {
    if (!parts->pendingScene || !parts->pendingScene->IsDue()) return;
    // Taken out first, since Finish throws for a failed load: the error comes up once, and the old
    // scene stays.
    const std::shared_ptr<SceneLoad> load = std::exchange(parts->pendingScene, nullptr);
    const std::unique_ptr<Node> scene = load->Finish()->Copy();
    for (Node* node : Root().Children()) {
        if (!node->Parent() && !node->IsKeptAcrossScenes()) node->DestroyNow();
    }
    sceneName = load->Name();
    Root().AdoptChildren(*scene);
}

Node& World::Root() const {
    return parts->root;
}

Registry& World::GetRegistry() const {
    return parts->registry;
}

Content& World::GetContent() const {
    return parts->content;
}

Lifecycle& World::GetLifecycle() const {
    return parts->lifecycle;
}

RoutineScheduler& World::GetRoutines() const {
    return parts->routines;
}

size_t World::NewSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void World::Store(size_t slot, std::shared_ptr<void> instance, System* system) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    // Checked before anything is stored, so the first instance stays in use.
    if (slots[slot]) throw std::logic_error("the world has been given this service already");
    slots[slot] = instance.get();
    parts->members.push_back({slot, std::move(instance), system});
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("the world has not been given a " + ReadableName(type));
}

}  // namespace Engine
