/*
 * Builds each simple shape by laying grids over it: a callback turns a (u, v) pair into a position
 * and normal, and AddGrid appends the vertices and joins them into triangles. Flat shapes go
 * through AddSquare, round ones through Around. An asset fills its own mesh data from these
 * builders when loaded, then scales it by its size.
 */
#include "engine/render/Primitives.h"

#include <cmath>

#include "engine/content/Schema.h"

namespace Engine {

void PrimitiveMesh::Describe(Schema<PrimitiveMesh>& schema) {
    schema.Required("shape", &PrimitiveMesh::shape)
        .Field("sides", &PrimitiveMesh::sides)
        .Field("size", &PrimitiveMesh::size)
        .Check([](const PrimitiveMesh& mesh) {
            // Four is the least that works for a sphere: sides / 2 gives 2 rows, so one ring lies
            // between the poles.
            return mesh.sides >= 4 && mesh.sides <= 256 ? "" : "expected from 4 to 256 sides";
        });
}

void PrimitiveMesh::OnLoaded() {
    // Assigning through the base replaces the geometry alone; shape, sides and size keep their
    // loaded values.
    MeshData& data = *this;
    switch (shape) {
        case Primitive::Quad: data = Primitives::Quad(); break;
        case Primitive::Plane: data = Primitives::Plane(); break;
        case Primitive::Cube: data = Primitives::Cube(); break;
        case Primitive::Sphere: data = Primitives::Sphere(sides); break;
        case Primitive::Cylinder: data = Primitives::Cylinder(sides); break;
    }
    // Normals can't be scaled like positions: with size (2, 1, 1) a slanting normal must turn away
    // from X, not towards it.
    const Mat3 normalMatrix = NormalMatrix(Compose(Vec3(0), kNoRotation, size));
    for (Vec3& position : positions) position *= size;
    for (Vec3& normal : normals) normal = Normalized(normalMatrix * normal);
}

}  // namespace Engine

namespace Engine::Primitives {
namespace {

struct Point {
    Vec3 position;
    Vec3 normal;
};

// Adds a grid of quads. Seen from the front, u runs to the right and v downwards.
template <class PointAt>
void AddGrid(MeshData& mesh, int columns, int rows, PointAt pointAt) {
    // Later grids on the same mesh share this submesh, as the cylinder's three do.
    mesh.submeshes.resize(1);
    auto& indices = mesh.submeshes[0];
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const Point point = pointAt(uv);
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            if (row == 0 || column == 0) continue;

            // A row holds columns + 1 vertices. In a 1 by 1 grid, here = 3 gives above = 1 and the
            // triangles 0 1 3 and 0 3 2.
            const std::uint32_t above = here - columns - 1;
            for (const auto& [a, b, c] : {std::array{above - 1, above, here}, {above - 1, here, here - 1}}) {
                const auto& at = mesh.positions;
                const bool collapsed = at[a] == at[b] || at[b] == at[c] || at[c] == at[a];
                if (!collapsed) indices.insert(indices.end(), {a, b, c});
            }
        }
    }
}

void AddSquare(MeshData& mesh, const Vec3& middle, const Vec3& normal, const Vec3& up) {
    const Vec3 right = glm::cross(normal, up);
    AddGrid(mesh, 1, 1, [&](Vec2 uv) {
        return Point{middle + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal};
    });
}

// A whole turn ends exactly where it began, so seams are closed.
Vec3 Around(float turns) {
    const float angle = Repeat(turns, 1) * 2 * kPi;
    return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

MeshData Quad() {
    MeshData mesh;
    AddSquare(mesh, Vec3(0), -kForward, kUp);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    AddSquare(mesh, Vec3(0), kUp, kForward);
    return mesh;
}

MeshData Cube() {
    MeshData mesh;
    for (const Vec3& normal : {kRight, -kRight, kForward, -kForward})
        AddSquare(mesh, normal * 0.5f, normal, kUp);
    // The sides' up would be parallel to these normals, and the cross product in AddSquare would
    // be zero.
    for (const Vec3& normal : {kUp, -kUp}) AddSquare(mesh, normal * 0.5f, normal, kForward);
    return mesh;
}

MeshData Sphere(int sides) {
    MeshData mesh;
    AddGrid(mesh, sides, sides / 2, [](Vec2 uv) {
        // In floats sin(kPi) is not quite 0. An exact 0 makes the last row a single point, so
        // AddGrid's equality test drops its empty triangles.
        const float girth = uv.y < 1 ? std::sin(uv.y * kPi) : 0;
        const Vec3 normal = Around(uv.x) * girth + kUp * std::cos(uv.y * kPi);
        return Point{normal * 0.5f, normal};
    });
    return mesh;
}

MeshData Cylinder(int sides) {
    MeshData mesh;
    AddGrid(mesh, sides, 1, [](Vec2 uv) { return Point{(Around(uv.x) * uv.y + kUp) * 0.5f, kUp}; });
    AddGrid(mesh, sides, 1, [](Vec2 uv) {
        return Point{Around(uv.x) * 0.5f + kUp * (0.5f - uv.y), Around(uv.x)};
    });
    // Runs from rim to centre, the reverse of the top cap, so that its triangles face down.
    AddGrid(mesh, sides, 1, [](Vec2 uv) { return Point{(Around(uv.x) * (1 - uv.y) - kUp) * 0.5f, -kUp}; });
    return mesh;
}

}  // namespace Engine::Primitives
