// What a frame costs the engine itself, by the number of updating components and of waiting routines.
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// The count goes through DoNotOptimize so that the update has an effect the compiler must keep.
class Ticker : public Component {
    void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};

// Never finishes, so the number of waiting routines stays the same in every measured frame.
Routine WaitEveryFrame() {
    while (true) co_await NextFrame();
}

// The first step is taken outside the timed loop, so what happens only in a first frame is not
// measured. The argument is passed on as N for the fit that Complexity makes.
void StepFrames(benchmark::State& state, World& world) {
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetComplexityN(state.range(0));
}

void UpdatingComponents(benchmark::State& state) {
    World world({});
    for (int i = 0; i < state.range(0); ++i) Node::Create("Ticker").Add<Ticker>();
    StepFrames(state, world);
}

void WaitingRoutines(benchmark::State& state) {
    World world({});
    for (int i = 0; i < state.range(0); ++i)
        Node::Create("Waiter").Add<Component>().StartRoutine(WaitEveryFrame());
    StepFrames(state, world);
}

// Each size is double the one before, so a cost that is linear in N should double from row to row.
BENCHMARK(UpdatingComponents)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(WaitingRoutines)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
