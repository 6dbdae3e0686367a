// What a frame costs with a map's worth of enemies: idling, always in a fade, and too far away to pose.
#include "engine/Register.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/enemy/BoredAnimation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// Every enemy runs an animator of its own, so the reported time is that of one step with all
// thirty together.
constexpr int kEnemies = 30;
// Twelve frames at 1/60 s make a fade of 0.2 s. The next fade is asked for on every twelfth frame,
// so one is under way nearly all the time.
constexpr int kFramesPerFade = 12;
constexpr float kFrame = 1.0f / 60;

constexpr const char* kEnemy = R"(
base: models/enemies/grumlet_1
position: [0, 0, 10]
components: {Animator: {controller: config/animators/enemy, model: models/enemies/grumlet_1}})";

void Enemies(benchmark::State& state, bool fading, float poseDistance) {
    World world({.contentFolders = {Platform::ContentFolder()}});
    RegisterEngine(world.GetRegistry());
    world.GetRegistry().Add<Game::BoredAnimation>();
    // Animators measure their distance from the main camera. Without one they would be posed at
    // any distance, and FarAway would cost the same as Idling.
    Node::Create("Camera").Add<Camera>();
    const auto enemy = std::dynamic_pointer_cast<Prefab>(world.GetContent().Parse(kEnemy, "Enemy.yaml"));
    std::vector<Animator*> animators;
    for (int i = 0; i < kEnemies; ++i) {
        animators.push_back(&Instantiate(enemy).Require<Animator>());
        animators.back()->poseDistance = poseDistance;
    }

    for (auto _ : state) {
        if (fading && world.GetClock().Frame() % kFramesPerFade == 0) {
            for (Animator* animator : animators) animator->CrossFade("Run", kFramesPerFade * kFrame);
        }
        world.Step(kFrame);
    }
}

BENCHMARK_CAPTURE(Enemies, Idling, false, kInfinity)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Enemies, Fading, true, kInfinity)->Unit(benchmark::kMicrosecond);
// The prefab stands at z = 10, beyond a pose distance of 5, so the clocks still advance but the
// pose is skipped.
BENCHMARK_CAPTURE(Enemies, FarAway, false, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
