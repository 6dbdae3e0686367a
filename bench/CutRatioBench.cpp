// The geometric cut against its floor: copying each corner's position, normal and texture coordinate once,
// into arrays that already exist. The `ratio` counter should stay under 4.5, and under 13.5 with separation.
#include "../tests/kerfline/Shapes.h"
#include "engine/platform/Memory.h"
#include "kerfline/core/MeshCutting.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Kerfline;

template <class Work>
double SecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void CopyCorners(const VirtualMesh& from, VirtualMesh& to) {
    size_t corner = 0;
    for (const uint32_t index : from.SubMeshes[0]) {
        to.Vertices[corner] = from.Vertices[index];
        to.Normals[corner] = from.Normals[index];
        to.UVs[corner] = from.UVs[index];
        ++corner;
    }
}

void CutSphere(benchmark::State& state) {
    Engine::KeepFreedMemory();
    const int rows = static_cast<int>(state.range(0));
    CutGeometry cut{VirtualPlane({0.02f, 0.05f, 0}, {0.5f, 1, 0.3f}), Testing::Shapes::Sphere(2 * rows, rows),
                    state.range(1) != 0};
    const size_t corners = cut.TargetVirtualMesh.SubMeshes[0].size();
    VirtualMesh copy;
    copy.Vertices.resize(corners);
    copy.Normals.resize(corners);
    copy.UVs.resize(corners);

    // The two take turns, so that whatever else the machine is doing slows both alike.
    std::vector<double> cutTimes;
    std::vector<double> copyTimes;
    for (auto _ : state) {
        cutTimes.push_back(SecondsFor([&] { MeshCutting::Cut(cut); }));
        CopyCorners(cut.TargetVirtualMesh, copy);  // warms the cache
        copyTimes.push_back(SecondsFor([&] { CopyCorners(cut.TargetVirtualMesh, copy); }));
        state.SetIterationTime(cutTimes.back());
    }
    state.counters["triangles"] = static_cast<double>(corners / 3);
    state.counters["cut_us"] = Median(cutTimes) * 1e6;
    state.counters["copy_us"] = Median(copyTimes) * 1e6;
    state.counters["ratio"] = Median(cutTimes) / Median(copyTimes);
}

BENCHMARK(CutSphere)
    ->ArgNames({"rows", "separate"})
    ->ArgsProduct({{25, 50, 150}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
