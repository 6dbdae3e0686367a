// Simple meshes, centred on the origin and one unit across, with normals and texture coordinates.
#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

enum class Primitive { Quad, Plane, Cube, Sphere, Cylinder };
constexpr const char* EnumNames(Primitive) {
    return "Quad Plane Cube Sphere Cylinder";
}

// One of the meshes below as an asset; content/meshes holds one of each.
class PrimitiveMesh : public Mesh {
public:
    static void Describe(Schema<PrimitiveMesh>& schema);
    void OnLoaded() override;

    Primitive shape = Primitive::Cube;
    // Of a sphere or a cylinder.
    int sides = 16;
    Vec3 size{1};
};

}  // namespace Engine

namespace Engine::Primitives {

// In the XY plane, seen the right way round by someone who looks along +Z.
MeshData Quad();
// In the XZ plane, facing up.
MeshData Plane();
MeshData Cube();
MeshData Sphere(int sides = 16);
// Its axis is Y.
MeshData Cylinder(int sides = 16);

}  // namespace Engine::Primitives
