// What physics costs a frame in a map of a hundred triggers, and what a new piece's hull costs.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;

// Makes a node with a kinematic body and a trigger shape, and returns the shape so that the caller
// can set its size.
template <class Shape>
Shape& AddTrigger(const Vec3& position) {
    Node& node = Node::Create("Trigger");
    node.SetPosition(position);
    node.Add<RigidBody>().isKinematic = true;
    Shape& shape = node.Add<Shape>();
    shape.isTrigger = true;
    return shape;
}

// The ground boxes are 4 long and centred at z = 0, 4, up to 116, so they join without gaps from
// -2 to 118 with their tops at y = 0. The triggers stand one to each unit of z from 0 to 99, with
// x going through -1, 0 and 1.
void BuildMap() {
    for (int i = 0; i < 30; ++i) {
        auto& ground = Node::Create("Ground").Add<BoxCollider>();
        ground.center = {0, -0.5f, 4 * i};
        ground.size = {20, 1, 4};
    }
    for (int i = 0; i < 100; ++i) AddTrigger<CapsuleCollider>({i % 3 - 1, 0.5f, i}).radius = 0.25f;
}

// Scatters points over an ellipsoid with half-axes of 0.2, 0.1 and 0.15. The mesh gets positions
// only, and no triangles.
std::shared_ptr<Mesh> Lump(int vertices) {
    Random random;
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < vertices; ++i)
        mesh->positions.push_back(random.OnUnitSphere() * Vec3(0.2f, 0.1f, 0.15f));
    return mesh;
}

void StillMap(benchmark::State& state) {
    World world({});
    BuildMap();
    for (auto _ : state) world.Step(kFrame);
}

// A blade swung wildly along the map, while pieces are thrown up anew every second.
void Fight(benchmark::State& state) {
    World world({});
    BuildMap();
    auto& blade = AddTrigger<BoxCollider>({});
    blade.center = {0, 0, 0.7f};
    blade.size = {0.01f, 0.08f, 1.4f};
    std::vector<RigidBody*> pieces;
    for (int i = 0; i < state.range(0); ++i) {
        Node& node = Node::Create("Piece");
        node.Add<MeshCollider>().mesh = Lump(500);
        pieces.push_back(&node.Add<RigidBody>());
        pieces.back()->interpolate = pieces.back()->continuous = true;
    }
    int frame = 0;
    for (auto _ : state) {
        // Moves 0.05 a frame and starts again after 1800 frames, so z stays below 90 and the blade
        // never leaves the triggers behind.
        const float z = static_cast<float>(frame % 1800) * 0.05f;
        blade.GetNode().SetPosition({0, 0.6f, z});
        blade.GetNode().SetEuler({0, 60 * std::sin(z * 10), z * 500});
        // The test on the frame stands in the loop's condition, so on 59 frames of 60 the body
        // does not run at all. Pieces are laid out four to a row: piece 5 gets x = 0.3 and z +
        // 0.3.
        for (size_t i = 0; frame % 60 == 0 && i < pieces.size(); ++i) {
            pieces[i]->GetNode().SetPosition({0.3f * (i % 4), 0.5f, z + 0.3f * (i / 4)});
            // Taking off the present velocity cancels the last flight. For a mass of 1 the piece
            // sets off at exactly (0, 1, 2).
            pieces[i]->AddImpulseAt(Vec3(0, 1, 2) - pieces[i]->velocity, {});
        }
        world.Step(kFrame);
        ++frame;
    }
}

// The lump is made once, outside the timing, while the node and its collider are new each time. No
// frame is stepped, so the request for the bounds is what makes the collider do its work.
void NewHull(benchmark::State& state) {
    World world({});
    const auto mesh = Lump(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Node piece("Piece");
        auto& collider = piece.Add<MeshCollider>();
        collider.mesh = mesh;
        collider.convex = true;
        benchmark::DoNotOptimize(collider.WorldBounds());
    }
}

BENCHMARK(StillMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fight)->Arg(0)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewHull)->Arg(500)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
