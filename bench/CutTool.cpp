// cut_bench: cuts a model's first mesh by each plane of a list, and prints a JSON line for each.
#include "engine/content/GlbReader.h"
#include "engine/platform/Memory.h"
#include "kerfline/core/MeshCutting.h"
#include "kerfline/core/MeshMeasures.h"
#include "kerfline/utility/MeshConversion.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using namespace Kerfline;

// Odd, so that the median is a real measurement: after sorting, index 5 / 2 = 2 is the third of
// five.
constexpr int kRuns = 5;

// The importer mirrors X, so planes in the file's coordinates are mirrored to match.
constexpr Vec3 kMirror{-1, 1, 1};

// Binary mode keeps the bytes of a .glb unchanged where text mode would translate line ends. A
// carriage return left on a line of the plane list counts as white space there.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + " cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

// Takes the shape with the lowest place in the file, wherever it stands in the scene's list. The
// check for an empty list has to come first, since the minimum of an empty range is undefined.
VirtualMesh ReadFirstMesh(const std::string& path) {
    const Engine::GlbScene scene = Engine::ReadGlb(ReadFile(path));
    if (scene.shapes.empty()) throw std::runtime_error(path + " has no mesh");
    return ToVirtualMesh(*std::ranges::min(scene.shapes, {}, &Engine::GlbScene::Shape::placeInFile).mesh);
}

// Takes the first six numbers of each line as a point and a normal, and ignores what follows them.
// Blank lines are skipped but still counted, so the number in an error message is the one an
// editor shows.
std::vector<VirtualPlane> ReadPlanes(const std::string& path) {
    std::vector<VirtualPlane> planes;
    std::istringstream lines(ReadFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        if ((words >> std::ws).eof()) continue;
        Vec3 point{};
        Vec3 normal{};
        if (!(words >> point.x >> point.y >> point.z >> normal.x >> normal.y >> normal.z)) {
            throw std::runtime_error(fmt::format("{}:{}: expected px py pz nx ny nz", path, number));
        }
        if (!Engine::IsFinite(point) || !Engine::IsFinite(normal)) {
            throw std::runtime_error(fmt::format("{}:{}: a number is not finite", path, number));
        }
        // A plane normalises its normal, and one this short has no direction.
        if (Engine::Normalized(normal) == Vec3(0)) {
            throw std::runtime_error(fmt::format("{}:{}: the normal is zero", path, number));
        }
        // Point and normal are both mirrored, or the plane would lean the wrong way: (2, 0, 1)
        // with normal (1, 0, 0) becomes (-2, 0, 1) with normal (-1, 0, 0).
        planes.emplace_back(point * kMirror, normal * kMirror);
    }
    return planes;
}

// Cuts the same geometry five times. This relies on each cut replacing the pieces of the one
// before, because the caller adds up whatever is left at the end.
double MedianMicroseconds(CutGeometry& cut) {
    std::array<double, kRuns> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        MeshCutting::Cut(cut);  // the last run's results are reported
        time = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    return times[kRuns / 2];
}

nlohmann::ordered_json Measure(CutGeometry& cut) {
    // Has to come first: the timed runs are also what fills in the pieces measured below.
    const double microseconds = MedianMicroseconds(cut);
    std::array<double, 2> volume{};
    std::array<double, 2> capArea{};
    int openEdges = 0;
    // `Sides` runs parallel to `CreatedMeshes` and holds 0 or 1. With separation a side may have
    // several pieces, and their volumes and cap areas are added together.
    for (size_t i = 0; i < cut.CreatedMeshes.size(); ++i) {
        volume[cut.Sides[i]] += Volume(cut.CreatedMeshes[i], cut.Plane.LocalPosition());
        capArea[cut.Sides[i]] += CapArea(cut.CreatedMeshes[i]);
        openEdges += CountOpenEdges(cut.CreatedMeshes[i]);
    }
    nlohmann::ordered_json result{{"us", microseconds},
                                  {"pieces", cut.CreatedMeshes.size()},
                                  {"volume", volume},
                                  {"open_edges", openEdges},
                                  {"cap_area", capArea}};
    // A plane that misses the model has no pieces and no reason.
    if (!cut.Refusal.empty()) result["refused"] = cut.Refusal;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::KeepFreedMemory();
    std::string model;
    std::string planes;
    bool separate = false;
    CLI::App options("Cuts a model's first mesh by each plane and reports on the pieces.");
    options.add_option("model", model, "A .glb file")->required();
    options.add_option("planes", planes, "A line of px py pz nx ny nz for each plane")->required();
    options.add_flag("--separate", separate, "Split each side into its connected pieces");
    CLI11_PARSE(options, argc, argv);

    try {
        const VirtualMesh mesh = ReadFirstMesh(model);
        // The whole list is read before the first cut, so a bad line anywhere in it means that no
        // results are printed.
        for (const VirtualPlane& plane : ReadPlanes(planes)) {
            CutGeometry cut{plane, mesh, separate};
            fmt::print("{}\n", Measure(cut).dump());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "cut_bench: {}\n", error.what());
        return 1;
    }
}
