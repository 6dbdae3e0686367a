// What drawing the showcase scene at 540x960 costs, by the way its edges are smoothed. Time is the wait for a
// finished frame, read-back included; CPU adds up all of a software driver's threads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Register.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "game/effects/CameraDepth.h"
#include "game/effects/FogGlobalModifier.h"
#include "outline/Register.h"

namespace {

using namespace Engine;

void DrawShowcase(benchmark::State& state, Smoothing smoothing) {
    const std::filesystem::path content = std::filesystem::canonical(Platform::ContentFolder());
    const Window window({.hidden = true});
    World world({.contentFolders = {content, content.parent_path() / "tests"}});
    RegisterEngine(world.GetRegistry());
    KelvoOutline::RegisterOutline(world.GetRegistry());
    world.GetRegistry().Add<Game::CameraDepth, Game::FogGlobalModifier>();
    world.LoadScene("showcase");

    Graphics graphics(world, smoothing);
    for (int frame = 0; frame < 40; ++frame) world.Step(1.0f / 60);
    for (auto _ : state) {
        graphics.Draw();
        benchmark::DoNotOptimize(graphics.ReadPixels());
    }
    state.counters["triangles"] = graphics.Stats().triangles;
    state.counters["draw_calls"] = graphics.Stats().drawCalls;
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DrawShowcase, Off, Smoothing::Off)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawShowcase, EdgeFilter, Smoothing::EdgeFilter)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawShowcase, Multisample, Smoothing::Multisample)->Apply(InMilliseconds);

}  // namespace
