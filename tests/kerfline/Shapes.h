// Closed meshes to cut, each about one unit across and centred on the origin.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Testing::Shapes {

using Engine::Vec2;
using Engine::Vec3;
using Kerfline::VirtualMesh;

// Adds a grid of quads; `surface` gives the position and normal at a column and row.
inline void AddGrid(VirtualMesh& mesh, int columns, int rows,
                    const std::function<std::pair<Vec3, Vec3>(int, int)>& surface) {
    const auto base = static_cast<uint32_t>(mesh.Vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto [position, normal] = surface(column, row);
            mesh.Vertices.push_back(position);
            mesh.Normals.push_back(normal);
            mesh.UVs.push_back(Vec2(column, row) / Vec2(columns, rows));
        }
    }
    if (mesh.SubMeshes.empty()) mesh.SubMeshes.emplace_back();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t near = base + row * (columns + 1) + column;
            const uint32_t far = near + columns + 1;
            mesh.SubMeshes.back().insert(mesh.SubMeshes.back().end(),
                                         {near, near + 1, far + 1, near, far + 1, far});
        }
    }
}

// Adds the face of a cube that looks along `axis` (0 to 2), or against it when `sign` is -1, divided into so
// many quads each way.
inline void AddFace(VirtualMesh& mesh, const Vec3& center, float size, int axis, float sign, int cells = 1) {
    const Engine::Mat3 axes(1);
    const Vec3 normal = axes[axis] * sign;
    const Vec3 across = axes[(axis + 1) % 3] * sign;
    const Vec3 along = axes[(axis + 2) % 3];
    const auto share = [cells](int step) {
        return static_cast<float>(step) / static_cast<float>(cells) - 0.5f;
    };
    AddGrid(mesh, cells, cells, [&](int column, int row) {
        return std::pair(center + (normal * 0.5f + across * share(column) + along * share(row)) * size,
                         normal);
    });
}

// The surface of a set of cubes, given by their whole-numbered places on a grid.
inline VirtualMesh Blocks(const std::vector<Vec3>& cells, float size) {
    VirtualMesh mesh;
    for (const Vec3& cell : cells) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float sign : {1.0f, -1.0f}) {
                const Vec3 neighbour = cell + Engine::Mat3(sign)[axis];
                if (std::ranges::count(cells, neighbour) == 0) AddFace(mesh, cell * size, size, axis, sign);
            }
        }
    }
    return mesh;
}

inline VirtualMesh Cube() {
    return Blocks({Vec3(0)}, 1);
}

// Two arms that point up from a base.
inline VirtualMesh LetterU() {
    return Blocks({{-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}, {1, 1, 0}}, 0.25f);
}

// A point of the unit circle; the last step lands exactly on the first.
inline Vec2 Around(int step, int steps) {
    const float angle = 2 * Engine::kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

// Its normals stay those of a sphere, however flat it is.
inline void AddEllipsoid(VirtualMesh& mesh, const Vec3& center, const Vec3& radii, int columns, int rows) {
    AddGrid(mesh, columns, rows, [&](int column, int row) {
        const Vec2 around = Around(column, columns);
        const Vec2 down = row == rows ? Vec2(-1, 0) : Around(row, 2 * rows);
        const Vec3 normal{around.x * down.y, down.x, around.y * down.y};
        return std::pair(center + normal * radii, normal);
    });
}

inline VirtualMesh Sphere(int columns = 12, int rows = 8) {
    VirtualMesh mesh;
    AddEllipsoid(mesh, Vec3(0), Vec3(0.5f), columns, rows);
    return mesh;
}

inline VirtualMesh Torus(int columns = 12, int rows = 8) {
    VirtualMesh mesh;
    AddGrid(mesh, columns, rows, [&](int column, int row) {
        const Vec2 around = Around(column, columns);
        const Vec2 tube = Around(row, rows);
        const Vec3 outwards{around.x, 0, around.y};
        const Vec3 normal = outwards * tube.x - Engine::kUp * tube.y;
        return std::pair(outwards * 0.35f + normal * 0.15f, normal);
    });
    return mesh;
}

// Overlapping shells in two submeshes, as the characters are built.
inline VirtualMesh Snowman() {
    VirtualMesh mesh;
    AddEllipsoid(mesh, {0, -0.2f, 0}, Vec3(0.3f), 10, 6);
    AddEllipsoid(mesh, {0, 0.25f, 0}, Vec3(0.2f), 8, 6);
    mesh.SubMeshes.emplace_back();
    AddEllipsoid(mesh, {0, 0, 0}, {0.5f, 0.03f, 0.08f}, 6, 4);
    return mesh;
}

// Adds a closed shell through `add`, turned so that it faces outwards, or inwards round a hollow.
inline void AddShell(VirtualMesh& mesh, bool inwards, const std::function<void(VirtualMesh&)>& add) {
    VirtualMesh shell;
    add(shell);
    double volume = 0;
    for (size_t i = 0; i < shell.SubMeshes[0].size(); i += 3) {
        const auto corner = [&](size_t j) { return glm::dvec3(shell.Vertices[shell.SubMeshes[0][i + j]]); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    Kerfline::Indices& indices = shell.SubMeshes[0];
    if ((volume < 0) != inwards) {
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    if (mesh.SubMeshes.empty()) mesh.SubMeshes.emplace_back();
    const auto base = static_cast<uint32_t>(mesh.Vertices.size());
    for (const uint32_t index : indices) mesh.SubMeshes.back().push_back(base + index);
    mesh.Vertices.insert(mesh.Vertices.end(), shell.Vertices.begin(), shell.Vertices.end());
    mesh.Normals.insert(mesh.Normals.end(), shell.Normals.begin(), shell.Normals.end());
    mesh.UVs.insert(mesh.UVs.end(), shell.UVs.begin(), shell.UVs.end());
}

// A box from `low` to `high`.
inline void AddBox(VirtualMesh& mesh, const Vec3& low, const Vec3& high) {
    AddShell(mesh, false, [&](VirtualMesh& box) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float sign : {1.0f, -1.0f}) AddFace(box, Vec3(0), 1, axis, sign);
        }
        for (Vec3& vertex : box.Vertices) vertex = low + (vertex + 0.5f) * (high - low);
    });
}

// An upright prism of `sides` sides between the heights `low` and `high`, whose corners lie on a circle of
// `radius`, half a side away from the x axis. Inwards, it is the wall of a hollow.
inline void AddCylinder(VirtualMesh& mesh, float radius, float low, float high, int sides, bool inwards) {
    AddShell(mesh, inwards, [&](VirtualMesh& cylinder) {
        const auto corner = [&](int column, float height) {
            const float angle =
                2 * Engine::kPi * (static_cast<float>(column % sides) + 0.5f) / static_cast<float>(sides);
            return Vec3(std::cos(angle) * radius, height, std::sin(angle) * radius);
        };
        AddGrid(cylinder, sides, 1, [&](int column, int row) {
            const Vec3 position = corner(column, row == 0 ? low : high);
            return std::pair(position, Engine::Normalized(Vec3(position.x, 0, position.z)));
        });
        // The outline of the surface runs from the bottom's centre out, up the side and in to the top's.
        AddGrid(cylinder, sides, 1, [&](int column, int row) {
            return std::pair(row == 0 ? Vec3(0, low, 0) : corner(column, low), -Engine::kUp);
        });
        AddGrid(cylinder, sides, 1, [&](int column, int row) {
            return std::pair(row == 0 ? corner(column, high) : Vec3(0, high, 0), Engine::kUp);
        });
    });
}

// The area of the section of AddCylinder across its axis.
inline double CylinderSection(double radius, int sides) {
    return sides * radius * radius * std::sin(2 * std::numbers::pi / sides) / 2;
}

// Two boxes 0.6 across whose middle thirds overlap.
inline VirtualMesh OverlappingBoxes() {
    VirtualMesh mesh;
    AddBox(mesh, {-0.45f, -0.3f, -0.3f}, {0.15f, 0.3f, 0.3f});
    AddBox(mesh, {-0.15f, -0.3f, -0.3f}, {0.45f, 0.3f, 0.3f});
    return mesh;
}

// A bar through an upright cylinder, as an arm through a body.
inline VirtualMesh BoxThroughCylinder() {
    VirtualMesh mesh;
    AddCylinder(mesh, 0.3f, -0.5f, 0.5f, 16, false);
    AddBox(mesh, {-0.5f, -0.1f, -0.1f}, {0.5f, 0.1f, 0.1f});
    return mesh;
}

// Twenty thin upright boxes in a row, crossed by five bars: their sections cross far more often than they
// have corners.
inline VirtualMesh Lattice() {
    VirtualMesh mesh;
    for (int tooth = 0; tooth < 20; ++tooth) {
        const float x = -0.5f + 0.05f * static_cast<float>(tooth);
        AddBox(mesh, {x, -0.5f, -0.25f}, {x + 0.02f, 0.5f, 0.25f});
    }
    for (const float z : {-0.22f, -0.12f, -0.02f, 0.08f, 0.18f})
        AddBox(mesh, {-0.6f, -0.1f, z}, {0.6f, 0.1f, z + 0.04f});
    return mesh;
}

// A closed drum with a hollow inside.
inline VirtualMesh Keg() {
    VirtualMesh mesh;
    AddCylinder(mesh, 0.4f, -0.5f, 0.5f, 16, false);
    AddCylinder(mesh, 0.3f, -0.4f, 0.4f, 16, true);
    return mesh;
}

// A tube open at both ends: a hole through a solid.
inline VirtualMesh Pipe(int sides = 16) {
    VirtualMesh mesh;
    AddShell(mesh, false, [&](VirtualMesh& pipe) {
        const auto corner = [&](int column, float radius, float height) {
            const float angle =
                2 * Engine::kPi * static_cast<float>(column % sides) / static_cast<float>(sides);
            return Vec3(std::cos(angle) * radius, height, std::sin(angle) * radius);
        };
        const auto add = [&](float radius0, float height0, float radius1, float height1) {
            AddGrid(pipe, sides, 1, [&](int column, int row) {
                const Vec3 position =
                    row == 0 ? corner(column, radius0, height0) : corner(column, radius1, height1);
                return std::pair(position, Engine::kUp);
            });
        };
        add(0.4f, -0.5f, 0.4f, 0.5f);    // outside
        add(0.4f, 0.5f, 0.25f, 0.5f);    // top
        add(0.25f, 0.5f, 0.25f, -0.5f);  // inside
        add(0.25f, -0.5f, 0.4f, -0.5f);  // bottom
    });
    return mesh;
}

}  // namespace Testing::Shapes
