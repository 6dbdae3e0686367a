// What one cut of a skinned enemy costs the main thread: the request with its bake, and then the frames in
// which the pieces are built and get their hulls. It should stay under 2 ms.
#include "engine/Register.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "kerfline/Register.h"
#include "kerfline/core/AsycWorker.h"
#include "kerfline/utility/CutterBehaviour.h"
#include "kerfline/utility/MeshTarget.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Engine;

constexpr float kPhysicsStep = 0.02f;

constexpr const char* kEnemy = R"(
base: models/enemies/plushor
components:
  Animator: {model: models/enemies/plushor, controller: {states: {Run: {clip: Run, loop: true}}}}
children:
  Rig/Body: {components: {MeshTarget: {GameobjectRoot: /}}}
)";

class Knife : public Kerfline::CutterBehaviour {};

// `more` is put in front of the enemy's YAML. The raw string opens with a line break, so `more`
// stands on a line of its own and needs no break at its end.
void CutEnemy(benchmark::State& state, const std::string& more) {
    KeepFreedMemory();
    World world({.contentFolders = {Platform::ContentFolder()}});
    RegisterEngine(world.GetRegistry());
    Kerfline::RegisterKerfline(world.GetRegistry());
    const auto prefab =
        std::dynamic_pointer_cast<Prefab>(world.GetContent().Parse(more + kEnemy, "enemy.yaml"));
    Knife& knife = Node::Create("Knife").Add<Knife>();
    knife.InitializeWorker();

    using Clock = std::chrono::steady_clock;
    // Time is kept by hand because each round also makes an enemy, waits for the worker and clears
    // up, none of which belongs to the cost being measured.
    for (auto _ : state) {
        Node& enemy = Instantiate(prefab);
        world.Step(kPhysicsStep);

        // The callback writes here through a reference, so this must still exist whenever the
        // result is delivered.
        std::vector<Ref<Node>> pieces;
        const auto asked = Clock::now();
        knife.Cut(*enemy.GetInChildren<Kerfline::MeshTarget>(), {0, 0.5f, 0}, {0.4f, 1, 0}, {},
                  [&](const auto&, const Kerfline::MeshCreationData& data) { pieces = data.CreatedObjects; });
        // Taken before the wait below, so that only the main thread's own share of the request
        // counts.
        const auto request = Clock::now() - asked;
        knife.AsyncWorker().WaitUntilIdle();

        // The clock starts again once the worker is idle. A request of 0.4 ms and two steps of 0.5
        // ms in all are reported as 0.9 ms, however long the worker took.
        const auto delivered = Clock::now();
        world.Step(kPhysicsStep);
        world.Step(kPhysicsStep);
        state.SetIterationTime(std::chrono::duration<double>(request + (Clock::now() - delivered)).count());

        // A plane that missed would be quick and would flatter the result, so anything but two
        // pieces is an error.
        if (pieces.size() != 2) state.SkipWithError("the enemy was not cut in two");
        // Pieces left in the world would be stepped in later rounds and make those slower.
        for (const Ref<Node>& piece : pieces) piece->DestroyNow();
    }
}

BENCHMARK_CAPTURE(CutEnemy, plain, "")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(CutEnemy, ragdoll, "with: [prefabs/enemies/parts/biped_ragdoll]")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

}  // namespace
