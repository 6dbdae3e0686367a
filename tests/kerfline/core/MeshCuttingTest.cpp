#include "kerfline/core/MeshCutting.h"

#include "kerfline/Shapes.h"
#include "kerfline/core/MeshMeasures.h"

#include <gmock/gmock.h>

#include <numbers>

#include <map>
#include <optional>
#include <random>

namespace Kerfline {
namespace {

using namespace Testing::Shapes;
using Engine::kForward;
using Engine::kRight;
using Engine::kUp;
using testing::ElementsAre;

constexpr double kVolumeTolerance = 1e-5;

CutGeometry CutBy(VirtualMesh mesh, const Vec3& point, const Vec3& normal, bool separate = false) {
    CutGeometry cut{VirtualPlane(point, normal), std::move(mesh), separate};
    const bool divided = MeshCutting::Cut(cut);
    EXPECT_EQ(divided, !cut.CreatedMeshes.empty());
    return cut;
}

// Whether a mesh's closed shells may overlap, as those of the characters do. Then a cap covers their union
// once, and where one shell's cut edge runs inside another's section it meets no cap edge.
enum class Shells { Apart, Overlapping };

// The area of the mesh's section by the plane, from the segments where its triangles cross it, each going
// counter-clockwise about the normal round the solid. Worked out apart from the cutter; where shells overlap
// it counts each of them.
double SectionArea(const VirtualMesh& mesh, const VirtualPlane& plane, double& perimeter) {
    const glm::dvec3 normal = plane.LocalNormal();
    const glm::dvec3 origin = plane.LocalPosition();
    double area = 0;
    perimeter = 0;
    for (const Indices& indices : mesh.SubMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            std::optional<glm::dvec3> entry;  // from behind to in front, going round the triangle
            std::optional<glm::dvec3> exit;
            for (size_t j = 0; j < 3; ++j) {
                const Vec3& from = mesh.Vertices[indices[i + j]];
                const Vec3& to = mesh.Vertices[indices[i + (j + 1) % 3]];
                const bool fromFront = plane.GetSide(from) == kFrontSide;
                if (fromFront == (plane.GetSide(to) == kFrontSide)) continue;
                // The distances by which the sides are told, so that each point lies between its corners.
                const double fromDistance = plane.SignedDistance(from);
                const double toDistance = plane.SignedDistance(to);
                // A corner within reach of the plane's point is behind it, whatever its distance.
                const double t = std::clamp(
                    fromDistance == toDistance ? 1 : fromDistance / (fromDistance - toDistance), 0.0, 1.0);
                const glm::dvec3 point = glm::dvec3(from) + (glm::dvec3(to) - glm::dvec3(from)) * t - origin;
                (fromFront ? exit : entry) = point;
            }
            if (entry && exit) {
                area += glm::dot(glm::cross(*exit, *entry), normal) / 2;
                perimeter += glm::distance(*exit, *entry);
            }
        }
    }
    return area;
}

// The summed area of each side's cap triangles.
std::array<double, 2> CapAreas(const CutGeometry& cut) {
    std::array<double, 2> areas{};
    for (size_t i = 0; i < cut.CreatedMeshes.size(); ++i) {
        areas[cut.Sides[i]] += CapArea(cut.CreatedMeshes[i]);
    }
    return areas;
}

constexpr double kAreaTolerance = 1e-4;

// Whether an edge of the mesh lies along the plane. The crossings of such edges, and so the section's area,
// are ill-conditioned: rounding moves them along the edge by much more than it moves them off the plane.
bool HasEdgeAlongPlane(const VirtualMesh& mesh, const VirtualPlane& plane) {
    const auto near = [&](uint32_t index) {
        return std::abs(plane.SignedDistance(mesh.Vertices[index])) <= 2 * Engine::kSamePointDistance;
    };
    for (const Indices& indices : mesh.SubMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const int nearCorners = near(indices[i]) + near(indices[i + 1]) + near(indices[i + 2]);
            if (nearCorners >= 2) return true;
        }
    }
    return false;
}

// Edges, matched by exact position, that an odd number of the piece's triangles share, and that do not lie
// in one of the planes.
int CountOpenEdgesOff(const VirtualMesh& piece, std::span<const VirtualPlane> planes) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
    for (const Indices& indices : piece.SubMeshes) {
        for (size_t i = 0; i < indices.size(); ++i) {
            const Vec3& a = piece.Vertices[indices[i]];
            const Vec3& b = piece.Vertices[indices[i % 3 == 2 ? i - 2 : i + 1]];
            std::array<float, 3> from{a.x, a.y, a.z};
            std::array<float, 3> to{b.x, b.y, b.z};
            if (from == to) continue;
            if (to < from) std::swap(from, to);
            ++edges[{from, to}];
        }
    }
    const auto inPlane = [&](const std::array<float, 3>& a, const std::array<float, 3>& b) {
        return std::ranges::any_of(planes, [&](const VirtualPlane& plane) {
            return std::abs(plane.SignedDistance({a[0], a[1], a[2]})) < 2 * Engine::kSamePointDistance &&
                   std::abs(plane.SignedDistance({b[0], b[1], b[2]})) < 2 * Engine::kSamePointDistance;
        });
    };
    int open = 0;
    for (const auto& [edge, count] : edges) open += count % 2 == 1 && !inPlane(edge.first, edge.second);
    return open;
}

// Whether the triangle lies in the plane, to within rounding, and which way it faces: +1 along the plane's
// normal, -1 against it, 0 when it does not lie in the plane or has no area.
int FacingInPlane(const Vec3& a, const Vec3& b, const Vec3& c, const VirtualPlane& plane) {
    for (const Vec3& corner : {a, b, c}) {
        if (std::abs(plane.SignedDistance(corner)) > 2 * Engine::kSamePointDistance) return 0;
    }
    const double facing = glm::dot(glm::cross(glm::dvec3(b) - glm::dvec3(a), glm::dvec3(c) - glm::dvec3(a)),
                                   glm::dvec3(plane.LocalNormal()));
    return facing > 0 ? 1 : facing < 0 ? -1 : 0;
}

// The summed area of the mesh's triangles that lie in the plane, facing the given way.
double InPlaneArea(const VirtualMesh& mesh, const VirtualPlane& plane, int facing) {
    double area = 0;
    for (const Indices& indices : mesh.SubMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3& a = mesh.Vertices[indices[i]];
            const Vec3& b = mesh.Vertices[indices[i + 1]];
            const Vec3& c = mesh.Vertices[indices[i + 2]];
            if (FacingInPlane(a, b, c, plane) == facing) area += glm::length(glm::cross(b - a, c - a)) / 2;
        }
    }
    return area;
}

// Whether every face of the mesh and the plane lie across an axis. The section just in front of such a plane,
// or just behind it, is then that of the plane moved a little either way.
bool IsAxisAligned(const VirtualMesh& mesh, const VirtualPlane& plane) {
    const auto alongAxis = [](const Vec3& direction) {
        return std::ranges::count(std::array{direction.x, direction.y, direction.z}, 0.0f) == 2;
    };
    if (!alongAxis(plane.LocalNormal())) return false;
    for (const Indices& indices : mesh.SubMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3& a = mesh.Vertices[indices[i]];
            if (!alongAxis(glm::cross(mesh.Vertices[indices[i + 1]] - a, mesh.Vertices[indices[i + 2]] - a)))
                return false;
        }
    }
    return true;
}

// Where a plane runs through faces of a solid, each face in the plane goes with the piece that it bounds, and
// each piece's cap covers only what its own faces leave open of its section: where the solid lies on both
// sides of the plane, which is its section just in front less the faces in the plane that bound the front.
// Checked where the solid and the plane are axis-aligned, so that the section just in front is exact.
testing::AssertionResult CapsLeaveInPlaneFacesOpen(const CutGeometry& cut) {
    const VirtualMesh& mesh = cut.TargetVirtualMesh;
    const VirtualPlane& plane = cut.Plane;
    // Well beyond rounding, and well within the features of the test's shapes.
    constexpr float kJustInFront = 1e-3f;
    double perimeter = 0;
    const double front = SectionArea(
        mesh, VirtualPlane(plane.LocalPosition() + plane.LocalNormal() * kJustInFront, plane.LocalNormal()),
        perimeter);
    const double open = front - InPlaneArea(mesh, plane, -1);
    const std::array<double, 2> caps = CapAreas(cut);
    for (int side = 0; side < 2; ++side) {
        if (std::abs(caps[side] - open) > kAreaTolerance * front + Engine::kSamePointDistance * perimeter) {
            return testing::AssertionFailure() << "side " << side << "'s cap has an area of " << caps[side]
                                               << " where " << open << " is open";
        }
    }
    for (size_t i = 0; i < cut.CreatedMeshes.size(); ++i) {
        const VirtualMesh& piece = cut.CreatedMeshes[i];
        // A face in the plane that bounds the front faces against the normal, away from the front.
        const int bounding = cut.Sides[i] == kFrontSide ? -1 : 1;
        for (size_t subMesh = 0; subMesh + 1 < piece.SubMeshes.size(); ++subMesh) {
            const Indices& indices = piece.SubMeshes[subMesh];
            for (size_t t = 0; t < indices.size(); t += 3) {
                if (FacingInPlane(piece.Vertices[indices[t]], piece.Vertices[indices[t + 1]],
                                  piece.Vertices[indices[t + 2]], plane) == -bounding) {
                    return testing::AssertionFailure()
                           << "piece " << i << " keeps a face that bounds the other side";
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

// What every cut must satisfy: finite, closed pieces on their own sides that add up to the whole, with caps
// that cover the section and nothing more. `earlier` holds the planes of the cuts that made the target.
testing::AssertionResult IsSound(const CutGeometry& cut, Shells shells = Shells::Apart,
                                 std::span<const VirtualPlane> earlier = {}) {
    const Vec3 about = cut.Plane.LocalPosition();
    std::vector<VirtualPlane> planes(earlier.begin(), earlier.end());
    planes.push_back(cut.Plane);
    double volume = 0;
    for (size_t i = 0; i < cut.CreatedMeshes.size(); ++i) {
        const VirtualMesh& piece = cut.CreatedMeshes[i];
        piece.CheckLayout();
        const float outwards = cut.Sides[i] == kFrontSide ? -1 : 1;
        for (size_t v = 0; v < piece.Vertices.size(); ++v) {
            if (!std::isfinite(piece.UVs[v].x + piece.UVs[v].y) || !Engine::IsFinite(piece.Vertices[v]) ||
                !Engine::IsFinite(piece.Normals[v])) {
                return testing::AssertionFailure() << "piece " << i << " is not finite";
            }
            if (cut.Plane.SignedDistance(piece.Vertices[v]) * outwards > 2 * Engine::kSamePointDistance) {
                return testing::AssertionFailure() << "piece " << i << " reaches across the plane";
            }
        }
        const int open = shells == Shells::Apart ? CountOpenEdges(piece) : CountOpenEdgesOff(piece, planes);
        if (open > 0) return testing::AssertionFailure() << "piece " << i << " has " << open << " open edges";
        volume += Volume(piece, about);
    }
    const double whole = Volume(cut.TargetVirtualMesh, about);
    if (std::abs(volume - whole) > kVolumeTolerance) {
        return testing::AssertionFailure() << "the pieces hold " << volume << " of " << whole;
    }
    if (shells == Shells::Apart && !cut.CreatedMeshes.empty() &&
        IsAxisAligned(cut.TargetVirtualMesh, cut.Plane)) {
        if (testing::AssertionResult inPlane = CapsLeaveInPlaneFacesOpen(cut); !inPlane) return inPlane;
    }
    // Once a piece of overlapping shells has a cap, its cut edges no longer close round a section.
    if (cut.CreatedMeshes.empty() || (shells == Shells::Overlapping && !earlier.empty()) ||
        HasEdgeAlongPlane(cut.TargetVirtualMesh, cut.Plane)) {
        return testing::AssertionSuccess();
    }

    double perimeter = 0;
    const double section = SectionArea(cut.TargetVirtualMesh, cut.Plane, perimeter);
    // Cut points closer together than the same-point distance are joined, which may shift the outline by
    // that much. Where the plane only touches the model, rounding leaves a section of next to no area, and
    // none is capped.
    const double tolerance = kAreaTolerance * std::abs(section) + Engine::kSamePointDistance * perimeter +
                             Engine::kSamePointDistanceSquared;
    for (const double cap : CapAreas(cut)) {
        // Overlapping shells are covered once: less than their sum, but never more.
        if (shells == Shells::Overlapping ? cap > std::abs(section) + tolerance
                                          : std::abs(cap - std::abs(section)) > tolerance) {
            return testing::AssertionFailure()
                   << "a cap of area " << cap << " closes a section of " << section;
        }
    }
    return testing::AssertionSuccess();
}

// A cut that made a piece: the piece lies on `side` of `plane`.
struct EarlierCut {
    VirtualPlane plane;
    int side;
};

// Where shells overlap, each side's cap must cover, once, what lies inside the whole model and on the pieces'
// sides of the cuts before, and nothing else. That is sampled on a grid over the plane, apart from the
// cutter: inside the model is where the segments of its own triangles go round, as for SectionArea. Samples
// within reach of an edge of the model's section, of a cap triangle, or of an earlier plane tell nothing and
// are left out.
testing::AssertionResult CoversTheUnionOnce(const CutGeometry& cut, const VirtualMesh& whole,
                                            std::span<const EarlierCut> earlier) {
    constexpr int kSamples = 16;
    constexpr double kReach = 1e-4;
    const VirtualPlane& plane = cut.Plane;
    // Along an edge of the model the section is ill-conditioned (see HasEdgeAlongPlane).
    if (HasEdgeAlongPlane(whole, plane)) return testing::AssertionSuccess();
    const glm::dvec3 n = plane.LocalNormal();
    const glm::dvec3 origin = plane.LocalPosition();
    const glm::dvec3 u = glm::normalize(std::abs(n.x) < 0.6 ? glm::cross(n, glm::dvec3(1, 0, 0))
                                                            : glm::cross(n, glm::dvec3(0, 1, 0)));
    const glm::dvec3 v = glm::cross(n, u);
    const auto flat = [&](const glm::dvec3& p) {
        return glm::dvec2(glm::dot(p - origin, u), glm::dot(p - origin, v));
    };

    // The model's section, as segments going round it.
    std::vector<std::pair<glm::dvec2, glm::dvec2>> segments;
    for (const Indices& indices : whole.SubMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            std::optional<glm::dvec3> entry;
            std::optional<glm::dvec3> exit;
            for (size_t j = 0; j < 3; ++j) {
                const Vec3& from = whole.Vertices[indices[i + j]];
                const Vec3& to = whole.Vertices[indices[i + (j + 1) % 3]];
                const double fromDistance = plane.SignedDistance(from);
                const double toDistance = plane.SignedDistance(to);
                if ((fromDistance > 0) == (toDistance > 0)) continue;
                const double t = fromDistance / (fromDistance - toDistance);
                (fromDistance > 0 ? exit : entry) =
                    glm::dvec3(from) + (glm::dvec3(to) - glm::dvec3(from)) * t;
            }
            if (entry && exit) segments.emplace_back(flat(*exit), flat(*entry));
        }
    }
    if (segments.empty()) return testing::AssertionSuccess();
    glm::dvec2 low(INFINITY);
    glm::dvec2 high(-INFINITY);
    for (const auto& [a, b] : segments) {
        low = glm::min(low, glm::min(a, b));
        high = glm::max(high, glm::max(a, b));
    }

    // Each side's cap triangles, on the plane.
    std::array<std::vector<std::array<glm::dvec2, 3>>, 2> caps;
    for (size_t i = 0; i < cut.CreatedMeshes.size(); ++i) {
        const VirtualMesh& piece = cut.CreatedMeshes[i];
        const Indices& cap = piece.SubMeshes.back();
        for (size_t t = 0; t < cap.size(); t += 3) {
            caps[cut.Sides[i]].push_back({flat(piece.Vertices[cap[t]]), flat(piece.Vertices[cap[t + 1]]),
                                          flat(piece.Vertices[cap[t + 2]])});
        }
    }

    const auto nearSegment = [&](const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b) {
        const glm::dvec2 along = b - a;
        const double length = glm::dot(along, along);
        const double t = length > 0 ? std::clamp(glm::dot(p - a, along) / length, 0.0, 1.0) : 0;
        return glm::distance(p, a + along * t) < kReach;
    };
    const auto cross = [](const glm::dvec2& a, const glm::dvec2& b) { return a.x * b.y - a.y * b.x; };
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            // Off the grid's lines a little, so that samples do not line up with the models' own.
            const glm::dvec2 p = low + (high - low) * glm::dvec2((column + 0.5 + 0.013 * row) / kSamples,
                                                                 (row + 0.5 + 0.017 * column) / kSamples);
            bool doubtful = false;
            int winding = 0;
            for (const auto& [a, b] : segments) {
                if (nearSegment(p, a, b)) doubtful = true;
                if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                    winding += b.y > a.y ? 1 : -1;
            }
            const glm::dvec3 at = origin + u * p.x + v * p.y;
            bool inside = winding != 0;
            for (const EarlierCut& before : earlier) {
                const double distance = before.plane.SignedDistance(Vec3(at));
                if (std::abs(distance) < kReach) doubtful = true;
                inside = inside && (distance > 0) == (before.side == kFrontSide);
            }
            for (int side = 0; side < 2 && !doubtful; ++side) {
                int covered = 0;
                for (const auto& [a, b, c] : caps[side]) {
                    if (nearSegment(p, a, b) || nearSegment(p, b, c) || nearSegment(p, c, a)) doubtful = true;
                    const double ab = cross(b - a, p - a);
                    const double bc = cross(c - b, p - b);
                    const double ca = cross(a - c, p - c);
                    covered += (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
                }
                if (!doubtful && covered != (inside ? 1 : 0)) {
                    return testing::AssertionFailure()
                           << "side " << side << "'s cap covers (" << p.x << ", " << p.y << ") " << covered
                           << " times where the model is " << (inside ? "solid" : "empty");
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

// Planes at random, and the awkward ones: through corners, along edges, in faces, or a hair off them.
class PlaneMaker {
public:
    std::pair<Vec3, Vec3> Next(const VirtualMesh& mesh) {
        const Indices& indices = mesh.SubMeshes[Below(mesh.SubMeshes.size())];
        if (indices.empty()) return Next(mesh);
        const size_t first = Below(indices.size() / 3) * 3;
        const Vec3 a = mesh.Vertices[indices[first]];
        const Vec3 b = mesh.Vertices[indices[first + 1]];
        const Vec3 c = mesh.Vertices[indices[first + 2]];
        const Vec3 elsewhere = mesh.Vertices[Below(mesh.Vertices.size())];
        switch (Below(7)) {
            case 0: return {a, Direction()};
            case 1: return {a, Engine::Mat3(Below(2) ? 1 : -1)[Below(3)]};
            case 2: return {a, glm::cross(b - a, Direction())};
            case 3: return {a, glm::cross(b - a, c - a)};
            case 4: return {a, glm::cross(b - a, elsewhere - a)};
            case 5: return {a + Direction() * 3e-6f, glm::cross(b - a, Direction())};
            default: return {(a + elsewhere) * 0.5f + Direction() * 0.05f, Direction()};
        }
    }

private:
    size_t Below(size_t limit) { return random() % limit; }
    float Signed() { return static_cast<float>(Below(20001)) / 10000 - 1; }
    Vec3 Direction() { return Engine::Normalized(Vec3{Signed(), Signed(), Signed()}); }

    std::mt19937 random{2024};
};

struct Shape {
    const char* name;
    VirtualMesh (*make)();
    Shells shells = Shells::Apart;
    // How many cuts the planes below refuse, with their fixed seed: rounding leaves a few sections of
    // overlapping shells that cannot be capped without a crack.
    int refused = 0;
};

class AnyPlane : public testing::TestWithParam<Shape> {
protected:
    void CutRepeatedly(const VirtualMesh& mesh, int levelsLeft, bool separate) {
        if (levelsLeft == 0) return;
        const auto [point, normal] = planes.Next(mesh);
        const CutGeometry cut = CutBy(mesh, point, normal, separate);
        if (cut.CreatedMeshes.empty()) {
            // A plane with corners well beyond it on both sides was refused: a clean failure, but rare.
            const auto beyond = [&](float sign) {
                return std::ranges::any_of(mesh.Vertices, [&](const Vec3& vertex) {
                    return sign * cut.Plane.SignedDistance(vertex) > 1e-4f;
                });
            };
            refused += beyond(1) && beyond(-1);
            return;
        }
        ++cuts;
        ASSERT_TRUE(IsSound(cut, GetParam().shells, earlierPlanes)) << "at cut " << cuts;
        // A piece split off on its own is only part of what lies on its side of the cuts before.
        if (GetParam().shells == Shells::Overlapping && (!separate || earlierCuts.empty())) {
            ASSERT_TRUE(CoversTheUnionOnce(cut, whole, earlierCuts)) << "at cut " << cuts;
        }
        earlierPlanes.push_back(cut.Plane);
        for (size_t i = 0; i < cut.CreatedMeshes.size(); ++i) {
            earlierCuts.push_back({cut.Plane, cut.Sides[i]});
            CutRepeatedly(cut.CreatedMeshes[i], levelsLeft - 1, separate);
            earlierCuts.pop_back();
        }
        earlierPlanes.pop_back();
    }

    PlaneMaker planes;
    VirtualMesh whole;
    std::vector<VirtualPlane> earlierPlanes;
    std::vector<EarlierCut> earlierCuts;
    int cuts = 0;
    int refused = 0;
};

TEST_P(AnyPlane, GivesSoundPiecesToThreeLevels) {
    whole = GetParam().make();
    ASSERT_GT(Volume(whole, Vec3(0)), 0);
    for (int i = 0; i < 400 && !HasFailure(); ++i) CutRepeatedly(whole, 3, i % 2 == 1);
    EXPECT_GT(cuts, 500);
    // The planes of later levels are taken from the pieces, so a change in the cutter moves them and the
    // count by a few either way (by up to 3 in a few hundred, as measured): a tenth more, and 3, is allowed
    // for that. A single solid is never refused.
    const int refusedBefore = GetParam().refused;
    EXPECT_LE(refused, refusedBefore == 0 ? 0 : refusedBefore + refusedBefore / 10 + 3) << "of " << cuts;
}

INSTANTIATE_TEST_SUITE_P(
    MeshCutting, AnyPlane,
    testing::Values(Shape{"Cube", Cube}, Shape{"LetterU", LetterU}, Shape{"Sphere", [] { return Sphere(); }},
                    Shape{"Torus", [] { return Torus(); }}, Shape{"Pipe", [] { return Pipe(); }},
                    Shape{"Keg", Keg}, Shape{"Snowman", Snowman, Shells::Overlapping, 27},
                    Shape{"OverlappingBoxes", OverlappingBoxes, Shells::Overlapping, 10},
                    Shape{"BoxThroughCylinder", BoxThroughCylinder, Shells::Overlapping, 16},
                    Shape{"Lattice", Lattice, Shells::Overlapping, 35}),
    [](const auto& shape) { return shape.param.name; });

TEST(MeshCutting, HalvesComeFrontFirstAndKnowWhichIsUpper) {
    const CutGeometry up = CutBy(Cube(), {0, 0.25f, 0}, kUp);
    EXPECT_THAT(up.Sides, ElementsAre(kFrontSide, kBackSide));
    EXPECT_THAT(up.BT, ElementsAre(kUpperSide, kLowerSide));
    // Taken about a point off the plane, the volumes also show that the caps face outwards.
    EXPECT_NEAR(Volume(up.CreatedMeshes[0], Vec3(1)), 0.25, kVolumeTolerance);
    EXPECT_NEAR(Volume(up.CreatedMeshes[1], Vec3(1)), 0.75, kVolumeTolerance);
    ASSERT_EQ(up.LocalFaceCenters.size(), 1u);
    EXPECT_FLOAT_EQ(up.LocalFaceCenters[0].y, 0.25f);

    EXPECT_THAT(CutBy(Cube(), Vec3(0), -kUp).BT, ElementsAre(kLowerSide, kUpperSide));
    EXPECT_THAT(CutBy(Cube(), Vec3(0), kRight).BT, ElementsAre(kUpperSide, kLowerSide));
}

// Cuts found by the random planes above with other seeds: each cuts the piece that the one before made.
struct CutStep {
    Vec3 point;
    Vec3 normal;
    size_t piece;  // cut next
};
struct CutChain {
    const char* name;
    VirtualMesh (*make)();
    bool separate;
    std::vector<CutStep> steps;
};

void ExpectSoundCuts(const CutChain& chain) {
    VirtualMesh mesh = chain.make();
    std::vector<VirtualPlane> planes;
    for (const CutStep& step : chain.steps) {
        const CutGeometry cut = CutBy(mesh, step.point, step.normal, chain.separate);
        ASSERT_GT(cut.CreatedMeshes.size(), step.piece) << chain.name;
        EXPECT_TRUE(IsSound(cut, Shells::Apart, planes)) << chain.name;
        planes.push_back(cut.Plane);
        mesh = cut.CreatedMeshes[step.piece];
    }
}

// A piece whose cap lies against a face that was in the plane of its cut, or whose cap meets its surface
// along an edge, is crossed by a later cut along one line on both.
TEST(MeshCutting, CutsAcrossSurfacesLyingTogetherLeaveNoCrack) {
    const CutChain chains[] = {
        // Along the inner wall of an arm, which stays with the other piece against its cap, then through
        // both.
        {"a face and a cap back to back",
         LetterU,
         true,
         {{{-0x1p-3f, 0x1p-3f, -0x1p-3f}, {-1, 0, 0}, 1},
          {{-0x1.18fcdap-3f, 0x1.21e4dap-2f, 0x1.489184p-3f},
           {-0x1.55155p-1f, 0x1.5def96p-1f, -0x1.319f0cp-2f},
           0}}},
        // Along the floor between the arms, which then joins them with the cap beneath, then through an arm.
        {"a face and a cap joining two arms",
         LetterU,
         false,
         {{{0x1p-3f, 0x1p-3f, 0x1p-3f}, {0x1.1549bep-4f, 0x1.35ad74p-2f, -0x1.e6cb0ap-1f}, 1},
          {{0x1p-3f, -0x1p-3f, 0x1p-3f}, {0, -1, 0}, 1},
          {{0x1.0000fp-3f, -0x1.fffedp-4f, 0x1.749756p-5f},
           {0x1.6b0acp-7f, 0x1.1e410ep-4f, -0x1.3eab46p-3f},
           0}}},
        // Through the edge where an earlier cap meets the sphere.
        {"a cap's rim",
         [] { return Sphere(); },
         false,
         {{{-0x1.5ae57ap-26f, 0x1.87de2ap-3f, 0x1.d906bcp-2f},
           {-0x1.1296bep-4f, 0x1.76212ap-5f, 0x1.1bf002p-2f},
           1},
          {{0x1.04d6b4p-2f, -0x1.68ec48p-4f, -0x1.769c7p-7f},
           {-0x1.167686p-3f, 0x1.1f030ap-5f, 0x1.faed8ap-1f},
           0},
          {{0x1.a4c366p-7f, -0x1.777a5cp-26f, 0x1.fc7a0ep-2f},
           {-0x1.2be58p-8f, -0x1.5ebe6cp-11f, -0x1.062b8p-9f},
           0}}},
    };
    for (const CutChain& chain : chains) ExpectSoundCuts(chain);
}

// Slivers of three points, less than the same-point distance across, which rounding leaves where planes pass
// through a corner: each is its own cap, as nothing else would close the cut triangles along it.
TEST(MeshCutting, SliverSectionIsCappedByItsTriangle) {
    const CutChain chains[] = {
        // A hair off the keg's top face, then twice through the corner that leaves: the sliver hangs off a
        // fold there and back.
        {"hanging off a fold",
         Keg,
         false,
         {{{0x1.54924ep-2f, 0x1.000036p-1f, -0x1.c7209ap-3f},
           {-0x1.590c72p-12f, -0x1.5c0308p-4f, -0x1.02336ap-11f},
           1},
          {{0x1.36783ap-11f, 0x1.ffffcep-2f, -0x1.e6c422p-14f},
           {-0x1.d57188p-4f, -0x1.9866bep-4f, -0x1.5ed92cp-3f},
           0},
          {{0x1.b22506p-13f, 0x1p-1f, 0x1.22161p-13f},
           {-0x1.6f24bep-15f, -0x1.bbcbbp-18f, -0x1.12bc0ep-14f},
           0}}},
        // Twice across the U, then through a corner of the base: the sliver touches a larger outline.
        {"touching another outline",
         LetterU,
         false,
         {{{-0x1p-3f, -0x1.8p-2f, 0x1p-3f}, {0x1.802354p-2f, -0x1.49a35cp-1f, -0x1.5574bcp-1f}, 1},
          {{-0x1.966f4p-10f, 0x1.01dbfcp-6f, 0x1.43fb2ap-3f},
           {-0x1.62a65ap-1f, 0x1.1d0c78p-1f, 0x1.d587d2p-2f},
           1},
          {{0x1.fffe38p-4f, 0x1.00002ep-3f, 0x1.fffd6ep-4f},
           {-0x1.0d6462p-4f, 0x1.0d6462p-4f, 0x1.3c5694p-2f},
           0}}},
        // Grazing a corner of the keg's hollow: the sliver touches folds there and back, and rounding has
        // turned it round, so that it seems to lie in the solid twice.
        {"touching a fold",
         Keg,
         false,
         {{{0x1.2d4c18p-2f, 0x1.999912p-2f, 0x1.df6f9ap-5f},
           {0x1.7f7fb2p-6f, 0x1.c60674p-4f, 0x1.3db362p-7f},
           0}}},
    };
    for (const CutChain& chain : chains) ExpectSoundCuts(chain);
}

// Third cuts of overlapping shells, whose way along the earlier caps turns sharply: where it comes to the
// edge between them, or where it begins, at a corner of the first cap that the plane passes through; or
// where the plane runs along the edge between the first cap and a wall, so that a thin wedge of one shell
// lies folded along the cap that another shell's way goes on along; or where an outline ends beside a
// corner, seemingly inside a segment that leads only back to it. Found by the random planes above.
TEST(MeshCutting, ThirdCutAcrossTwoEarlierCapsCoversTheUnion) {
    struct Chain {
        const char* name;
        VirtualMesh (*make)();
        std::array<std::pair<Vec3, Vec3>, 3> planes;
        std::array<size_t, 2> pieces;  // cut next
    };
    const Chain chains[] = {
        {"turning at the edge between the caps",
         Snowman,
         {{{{0x1.6a09e4p-3f, 0x1.5b8e9ep-6f, 0x1.91530cp-5f},
            {-0x1.661f3p-7f, -0x1.3862a6p-3f, -0x1.8ea6dcp-2f}},
           {{-0x1.4c8318p-5f, 0x1.628914p-4f, 0x1.e32b12p-6f},
            {-0x1.632bacp-3f, -0x1.16b72p-5f, -0x1.19585ap-4f}},
           {{-0x1.444cfp-6f, 0x1.db6682p-6f, 0x1.677dcp-8f},
            {-0x1.3d9406p-1f, -0x1.2c87e6p-1f, 0x1.0a668ep-1f}}}},
         {0, 1}},
        {"turning back where it begins",
         Snowman,
         {{{{0, 0x1.eb851ep-6f, 0}, {-0x1.f9e64cp-8f, 0x1.3e0f5p-2f, -0x1.109fb2p-4f}},
           {{0x1.1bdf9p-29f, 0x1.666666p-2f, -0x1.62b95ap-3f},
            {-0x1.bc4e68p-1f, -0x1.1e4724p-6f, -0x1.fc8cf2p-2f}},
           {{-0x1.79a198p-3f, 0x1.a07038p-6f, -0x1.14f01ap-26f},
            {0x1.381ddap-6f, -0x1.d306b4p-8f, 0x1.34936cp-5f}}}},
         {0, 0}},
        {"along the edge between a cap and a wall",
         Lattice,
         {{{{0x1.99973p-4f, 0x1.ffffe2p-2f, -0x1.ffff08p-3f}, {0x1.70232ap-3f, 0x1.299848p-3f, 0}},
           {{0x1.147ae2p-2f, -0.5f, -0.25f}, {-0x1.97dfep-1f, -0x1.1cdd6p-1f, 0x1.e3e456p-3f}},
           {{0x1.ccccccp-2f, 0x1.129028p-4f, 0x1.70a3d8p-3f}, -kUp}}},
         {1, 1}},
        {"beside a corner, where rounding leaves a cluster of points",
         Lattice,
         {{{{-0x1.51eb84p-2f, -0.5f, -0.25f}, {-0x1.73306p-1f, 0x1.764c62p-2f, -0x1.2ae502p-1f}},
           {{-0x1.fffffap-3f, -0x1.1dff36p-4f, -0x1.47ae14p-4f},
            {-0x1.567a32p-8f, 0x1.5958eep-9f, 0x1.5fbde4p-9f}},
           {{-0x1.4f5fc6p-2f, -0x1.10ce1p-5f, -0x1.ea602ep-3f},
            {0x1.3a036ap-3f, 0x1.b007f2p-1f, -0x1.074e84p-1f}}}},
         {0, 1}},
    };
    for (const Chain& chain : chains) {
        const VirtualMesh whole = chain.make();
        VirtualMesh mesh = whole;
        std::vector<EarlierCut> earlier;
        std::vector<VirtualPlane> earlierPlanes;
        for (size_t level = 0; level < chain.planes.size(); ++level) {
            const CutGeometry cut = CutBy(mesh, chain.planes[level].first, chain.planes[level].second);
            ASSERT_FALSE(cut.CreatedMeshes.empty()) << chain.name;
            EXPECT_TRUE(IsSound(cut, Shells::Overlapping, earlierPlanes)) << chain.name;
            EXPECT_TRUE(CoversTheUnionOnce(cut, whole, earlier)) << chain.name << " at level " << level;
            if (level == chain.pieces.size()) break;
            earlier.push_back({cut.Plane, cut.Sides[chain.pieces[level]]});
            earlierPlanes.push_back(cut.Plane);
            mesh = cut.CreatedMeshes[chain.pieces[level]];
        }
    }
}

// The mesh moved and scaled: each corner at `offset + scale * corner`.
VirtualMesh Placed(VirtualMesh mesh, float scale, const Vec3& offset = Vec3(0)) {
    for (Vec3& vertex : mesh.Vertices) vertex = offset + vertex * scale;
    return mesh;
}

// Models far beyond the sizes of the game's, cut through their middle. Each cut must end, and either divide
// the model into halves of half its volume each, or be refused with a reason.
TEST(MeshCutting, FarOrHugeModelsAreCutOrRefused) {
    struct Case {
        const char* name;
        VirtualMesh mesh;
        Vec3 middle;
        bool divides;
    };
    const Case cases[] = {
        {"corners at 7.5e14 each way", Placed(Cube(), 1.5e15f), Vec3(0), true},
        {"a size of 1e9 placed at 1e15", Placed(Cube(), 1e9f, Vec3(1e15f)), Vec3(1e15f), false},
        // Coarser still: its same-point distance is more than half its size, so that every plane seems to
        // miss.
        {"a size of 2e8 placed at 7.5e14", Placed(Cube(), 2e8f, Vec3(7.5e14f)), Vec3(7.5e14f), false},
        {"corners at 1e38 each way", Placed(Cube(), 2e38f), Vec3(0), false},
    };
    for (const Case& test : cases) {
        CutGeometry cut = CutBy(test.mesh, test.middle, Engine::Normalized(Vec3(1, 2, 3)));
        if (cut.CreatedMeshes.empty()) {
            EXPECT_FALSE(test.divides) << test.name << " is refused: " << cut.Refusal;
            EXPECT_FALSE(cut.Refusal.empty()) << test.name;
            continue;
        }
        const double whole = Volume(test.mesh, test.middle);
        ASSERT_EQ(cut.CreatedMeshes.size(), 2u) << test.name;
        for (const VirtualMesh& half : cut.CreatedMeshes) {
            EXPECT_EQ(CountOpenEdges(half), 0) << test.name;
            EXPECT_NEAR(Volume(half, test.middle) / whole, 0.5, 1e-6) << test.name;
        }
    }
}

// A finely divided box standing on a plain one, cut where they meet: the faces in the plane have far more
// corners than the cut has cut points. The cut ends, and is sound or refused with a reason.
TEST(MeshCutting, ManyCornersOfFacesInThePlaneAreWeldedToo) {
    VirtualMesh model = Placed(Cube(), 1, {0, 0, -0.5f});
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) AddFace(model, {0, 0, 0.5f}, 1, axis, sign, 64);
    }
    const CutGeometry cut = CutBy(model, Vec3(0), kForward);
    if (cut.CreatedMeshes.empty()) {
        EXPECT_FALSE(cut.Refusal.empty());
        return;
    }
    for (const VirtualMesh& piece : cut.CreatedMeshes) EXPECT_EQ(CountOpenEdges(piece), 0);
}

// The cutter's distances follow the model's size, so a torus at any scale is cut as at unit size: by planes
// at random, through a corner, along an edge and through a face, each scaled with it. At 1e-4 the engine's
// same-point distance is a tenth of the torus; beyond 1e4 a float step is wider than it.
TEST(MeshCutting, ScaledTorusIsCutAsAtUnitSize) {
    constexpr float kScales[] = {1e-4f, 1e-2f, 1e2f, 1e4f, 1.4e4f};
    // Areas and volumes relative to the torus's size, one unit, to its square and cube.
    constexpr double kShareOfSize = 1e-4;
    const VirtualMesh torus = Torus();
    PlaneMaker planes;
    for (int i = 0; i < 40; ++i) {
        const auto [point, normal] = planes.Next(torus);
        const CutGeometry unit = CutBy(torus, point, normal);
        for (const float scale : kScales) {
            const CutGeometry scaled = CutBy(Placed(torus, scale), point * scale, normal);
            ASSERT_EQ(scaled.CreatedMeshes.size(), unit.CreatedMeshes.size())
                << "plane " << i << " at " << scale;
            if (unit.CreatedMeshes.empty()) continue;
            // Along an edge the section is ill-conditioned (see HasEdgeAlongPlane), and the rounding of the
            // scaled corners moves it.
            const std::array<double, 2> unitCaps = CapAreas(unit);
            const std::array<double, 2> scaledCaps = CapAreas(scaled);
            for (int side = 0; side < 2 && !HasEdgeAlongPlane(torus, unit.Plane); ++side) {
                EXPECT_NEAR(scaledCaps[side] / scale / scale, unitCaps[side], kShareOfSize)
                    << "plane " << i << " at " << scale;
            }
            for (size_t piece = 0; piece < unit.CreatedMeshes.size(); ++piece) {
                EXPECT_EQ(CountOpenEdges(scaled.CreatedMeshes[piece]), 0) << "plane " << i << " at " << scale;
                EXPECT_NEAR(Volume(scaled.CreatedMeshes[piece], point * scale) / scale / scale / scale,
                            Volume(unit.CreatedMeshes[piece], point), kShareOfSize)
                    << "plane " << i << " at " << scale;
            }
        }
    }
}

// Planes through faces of solids: each face in the plane goes with the piece it bounds, and each cap covers
// what the piece's own faces leave open, and no piece has an open edge, nor one along the plane. An L of two
// blocks, a foot [0, 1] x [0, 0.5] x [0, 0.5] and a leg [0.5, 1] x [0.5, 1] x [0, 0.5], cut along the top of
// its foot, has caps of 0.25 where the leg stands. The same holds where the faces lie against or inside
// another shell, as in an L of two boxes that overlap, whose leg reaches down to 0.25: a face's edges go back
// along those of the cut triangles about it, and each cap covers the section of the shells that cross the
// plane once.
TEST(MeshCutting, FaceInThePlaneGoesWithThePieceItBounds) {
    const VirtualMesh letterL = Placed(Blocks({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.5f), 1, Vec3(0.25f));
    VirtualMesh overlappingL;
    AddBox(overlappingL, {0, 0, 0}, {1, 0.5f, 0.5f});
    AddBox(overlappingL, {0.5f, 0.25f, 0}, {1, 1.5f, 0.5f});
    struct Case {
        const char* name;
        const VirtualMesh& mesh;
        Vec3 point;
        Vec3 normal;
        Shells shells = Shells::Apart;
        std::optional<double> cap;  // each side's, where it is checked
    };
    const VirtualMesh letterU = LetterU();
    const Case cases[] = {
        {"the L along the top of its foot", letterL, {0, 0.5f, 0}, kUp},
        {"the L along the top of its foot, facing down", letterL, {0, 0.5f, 0}, -kUp, Shells::Apart, 0.25},
        {"the L along the inner side of its leg", letterL, {0.5f, 0, 0}, kRight},
        {"the L along the inner side of its leg, facing left", letterL, {0.5f, 0, 0}, -kRight},
        {"the U along the floor between its arms", letterU, {0, -0.125f, 0}, kUp},
        {"the U along the floor between its arms, facing down", letterU, {0, -0.125f, 0}, -kUp},
        {"the U along the inner side of an arm", letterU, {-0.125f, 0, 0}, kRight},
        {"the U along the inner side of an arm, facing left", letterU, {-0.125f, 0, 0}, -kRight},
        {"the overlapping L along the top of its foot",
         overlappingL,
         {0, 0.5f, 0},
         kUp,
         Shells::Overlapping,
         0.25},
        {"the overlapping L along the top of its foot, facing down",
         overlappingL,
         {0, 0.5f, 0},
         -kUp,
         Shells::Overlapping,
         0.25},
        {"the overlapping L along the bottom of its leg, inside the foot",
         overlappingL,
         {0, 0.25f, 0},
         kUp,
         Shells::Overlapping,
         0.5},
        {"the overlapping L along the bottom of its leg, facing down",
         overlappingL,
         {0, 0.25f, 0},
         -kUp,
         Shells::Overlapping,
         0.5},
        {"the overlapping L along the inner side of its leg",
         overlappingL,
         {0.5f, 0, 0},
         kRight,
         Shells::Overlapping,
         0.25},
        {"the overlapping L along the inner side of its leg, facing left",
         overlappingL,
         {0.5f, 0, 0},
         -kRight,
         Shells::Overlapping,
         0.25},
    };
    for (const Case& test : cases) {
        const CutGeometry cut = CutBy(test.mesh, test.point, test.normal);
        ASSERT_FALSE(cut.CreatedMeshes.empty()) << test.name << ": " << cut.Refusal;
        EXPECT_TRUE(IsSound(cut, test.shells)) << test.name;
        for (const VirtualMesh& piece : cut.CreatedMeshes) EXPECT_EQ(CountOpenEdges(piece), 0) << test.name;
        if (!test.cap) continue;
        for (const double cap : CapAreas(cut)) EXPECT_NEAR(cap, *test.cap, kAreaTolerance) << test.name;
    }
}

// A plane a hair off a face, nearer than the same-point distance, leaves a slab that thin on one piece. Cut
// across, the slab keeps its two sides apart and is capped: seven blocks of 0.25 cut 3e-6 off the face
// between two columns, then along the top of the lowest block.
TEST(MeshCutting, SlabThinnerThanTheSamePointDistanceIsCapped) {
    const VirtualMesh blocks =
        Blocks({{0, 0, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 1, -1}, {-1, -1, 0}}, 0.25f);
    const CutGeometry first = CutBy(blocks, {-0.125002995f, -0.125f, 0.125f}, kRight);
    ASSERT_EQ(first.CreatedMeshes.size(), 2u);
    const CutGeometry second = CutBy(first.CreatedMeshes[0], {-0.125f, -0.125f, 0.125f}, kUp);
    ASSERT_FALSE(second.CreatedMeshes.empty()) << second.Refusal;
    EXPECT_TRUE(IsSound(second, Shells::Apart, {&first.Plane, 1}));
}

TEST(MeshCutting, PlaneThatMissesOrOnlyTouchesDoesNotCut) {
    const std::pair<Vec3, Vec3> planes[] = {
        {{0, 2, 0}, kUp},         {{0, -0.5f, 0}, kUp},           {{0, 0.5f, 0}, kUp},
        {{0, 0.499995f, 0}, kUp}, {{-0.5f, -0.5f, 0}, {1, 1, 0}}, {Vec3(-0.5f), Vec3(1)},
        {Vec3(0), Vec3(0)},
    };
    VirtualMesh cube = Cube();
    // A vertex that no triangle uses is no part of the shape.
    cube.Vertices.push_back(Vec3(-9));
    cube.Normals.push_back(kUp);
    cube.UVs.clear();
    for (const auto& [point, normal] : planes) {
        const CutGeometry cut = CutBy(cube, point, normal);
        EXPECT_TRUE(cut.CreatedMeshes.empty()) << point.y;
        EXPECT_TRUE(cut.LocalFaceCenters.empty());
    }
}

TEST(MeshCutting, SplitsTrianglesInOrderAndInterpolatesTheirCorners) {
    VirtualMesh mesh;
    mesh.Vertices = {{0, 1, 0}, {4, -3, 0}, {0, -3, 0}};
    mesh.Normals.assign(3, -kForward);
    mesh.UVs = {{0, 0}, {1, 1}, {0, 1}};
    mesh.BoneWeights = {
        {{7, 8, 0, 0}, {1, 0, 0, 0}}, {{1, 2, 0, 0}, {0, 1, 0, 0}}, {{1, 2, 0, 0}, {0, 1, 0, 0}}};
    mesh.Assignments = {3, 5, 3};
    mesh.SubMeshes = {{}, {0, 1, 2}};
    const CutGeometry cut = CutBy(mesh, {9, 0, 0}, kUp);

    const VirtualMesh& tip = cut.CreatedMeshes[0];
    const VirtualMesh& base = cut.CreatedMeshes[1];
    EXPECT_THAT(tip.SubMeshes, ElementsAre(Indices{}, Indices{0, 1, 2}, testing::_));
    const Vec3 expected[] = {{0, 0, 0}, {1, 0, 0}, {4, -3, 0}, {4, -3, 0}, {0, -3, 0}, {0, 0, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Engine::SamePoint(base.Vertices[i], expected[i])) << i;
    EXPECT_TRUE(Engine::SamePoint(tip.UVs[1], Vec2(0.25f, 0.25f)));
    EXPECT_EQ(base.BoneWeights[1].bones, mesh.BoneWeights[0].bones);
    EXPECT_TRUE(Engine::SamePoint(base.BoneWeights[1].weights, Engine::Vec4(0.75f, 0.25f, 0, 0)));
    // A lone triangle leaves a single segment, which encloses nothing to cap.
    EXPECT_THAT(base.Assignments, ElementsAre(3, 3, 5, 5, 3, 3));
    EXPECT_EQ(base.DynamicGroups.at(3).size(), 4u);
    EXPECT_EQ(base.DynamicGroups.at(5).size(), 2u);
    EXPECT_EQ(tip.DynamicGroups.size(), 1u);
}

TEST(MeshCutting, NormalsThatLeanDoNotTurnSplitTrianglesOver) {
    VirtualMesh cube = Cube();
    cube.Normals.assign(cube.Normals.size(), Engine::Normalized(Vec3(1)));
    EXPECT_TRUE(IsSound(CutBy(cube, {0.1f, 0, 0}, {1, 2, 3})));
}

TEST(MeshCutting, CapsAreProjectedTexturesThatFaceAwayFromTheirPiece) {
    for (const Vec3& normal : {kUp, kRight, kForward, -kForward}) {
        VirtualMesh cube = Cube();
        cube.Assignments.assign(cube.Vertices.size(), 2);
        const CutGeometry cut = CutBy(cube, Vec3(0), normal);
        // Near the z axis the usual texture axes would vanish, so others are taken.
        const Vec3 tangent =
            std::abs(normal.z) == 1 ? Vec3(0, normal.z, -normal.y) : Vec3(normal.y, -normal.x, normal.z);
        const Vec3 bitangent = glm::cross(normal, tangent);
        for (const int side : {kFrontSide, kBackSide}) {
            const VirtualMesh& piece = cut.CreatedMeshes[side];
            const Indices& cap = piece.SubMeshes.back();
            ASSERT_FALSE(cap.empty());
            float uvArea = 0;
            for (size_t i = 0; i < cap.size(); i += 3) {
                const auto uv = std::span(piece.UVs).subspan(cap[i], 3);
                for (const uint32_t corner : std::span(cap).subspan(i, 3)) {
                    const Vec3& position = piece.Vertices[corner];
                    EXPECT_TRUE(Engine::SamePoint(
                        piece.UVs[corner],
                        Vec2(0.5f) + Vec2(glm::dot(position, bitangent), glm::dot(position, tangent))));
                    EXPECT_EQ(piece.Normals[corner], side == kFrontSide ? -normal : normal);
                    EXPECT_EQ(piece.Assignments[corner], kNoPart);
                }
                uvArea += glm::length(glm::cross(Vec3(uv[1] - uv[0], 0), Vec3(uv[2] - uv[0], 0))) / 2;
            }
            EXPECT_NEAR(uvArea, 1, 1e-5);
        }
    }
}

struct Section {
    const char* name;
    VirtualMesh (*make)();
    Vec3 point;
    Vec3 normal;
    double area;
    size_t outerOutlines;
};

// The sections by which fans went wrong: around holes and hollows, across concave outlines, and where
// shells overlap.
const Section kSections[] = {
    {"TorusThroughItsHole", [] { return Torus(); }, Vec3(0), kUp,
     CylinderSection(0.5, 12) - CylinderSection(0.2, 12), 1},
    {"LetterUThroughBothArms", LetterU, {0, 0.2f, 0}, kUp, 2 * 0.25 * 0.25, 2},
    {"LetterUAlongItsArms", LetterU, {0, 0, 0.05f}, kForward, 7 * 0.25 * 0.25, 1},
    {"KegThroughItsHollow", Keg, Vec3(0), kUp, CylinderSection(0.4, 16) - CylinderSection(0.3, 16), 1},
    {"PipeAlongItsHole", [] { return Pipe(); }, Vec3(0), kForward, 2 * (0.4 - 0.25) * 1.0, 2},
    {"OverlappingBoxes", OverlappingBoxes, {0, 0.05f, 0}, kUp, 0.9 * 0.6, 2},
    {"BoxThroughCylinder", BoxThroughCylinder, Vec3(0), kForward,
     [] {
         const double width = 2 * 0.3 * std::cos(std::numbers::pi / 16);
         return width * 1.0 + 1.0 * 0.2 - width * 0.2;
     }(),
     2},
    // Across an axis, so that the outlines' bounds are flat along it; the box's lies inside the cylinder's.
    {"BoxInsideCylinder",
     BoxThroughCylinder,
     {-0.002f, 0, 0},
     kRight,
     2 * 0.3 * std::cos(std::numbers::pi / 16) * 1.0,
     2},
    // Teeth and bars: 20 * 0.02 * 0.5 and 5 * 1.2 * 0.04, less the 100 places where they cross.
    {"Lattice", Lattice, {0, 0.01f, 0}, kUp, 0.2 + 0.24 - 100 * 0.02 * 0.04, 25},
};

class CapOf : public testing::TestWithParam<Section> {};

TEST_P(CapOf, CoversTheSectionOnceAndNothingElse) {
    const Section& section = GetParam();
    const CutGeometry cut = CutBy(section.make(), section.point, section.normal);
    ASSERT_FALSE(cut.CreatedMeshes.empty());
    for (const double area : CapAreas(cut)) EXPECT_NEAR(area, section.area, kAreaTolerance * section.area);
    EXPECT_EQ(cut.LocalFaceCenters.size(), section.outerOutlines);
    for (const VirtualMesh& piece : cut.CreatedMeshes)
        EXPECT_EQ(CountOpenEdgesOff(piece, {&cut.Plane, 1}), 0);
}

INSTANTIATE_TEST_SUITE_P(MeshCutting, CapOf, testing::ValuesIn(kSections),
                         [](const auto& section) { return section.param.name; });

TEST(MeshCutting, CapPointsTakeTheBoneWeightsOfTheirCutPoints) {
    VirtualMesh torus = Torus();
    for (const Vec3& vertex : torus.Vertices) {
        const auto bone = static_cast<uint16_t>(vertex.x > 0 ? 1 : 2);
        torus.BoneWeights.push_back({{bone, 7, 0, 0}, {0.5f + vertex.y, 0.5f - vertex.y, 0, 0}});
    }
    const CutGeometry cut = CutBy(torus, {0, 0.03f, 0}, Engine::Normalized(Vec3(0.2f, 1, 0.1f)));
    for (const VirtualMesh& piece : cut.CreatedMeshes) {
        std::map<std::array<float, 3>, BoneWeight> cutPoints;
        for (size_t subMesh = 0; subMesh + 1 < piece.SubMeshes.size(); ++subMesh) {
            for (const uint32_t corner : piece.SubMeshes[subMesh]) {
                const Vec3& position = piece.Vertices[corner];
                if (std::abs(cut.Plane.SignedDistance(position)) < Engine::kSamePointDistance) {
                    cutPoints[{position.x, position.y, position.z}] = piece.BoneWeights[corner];
                }
            }
        }
        ASSERT_FALSE(piece.SubMeshes.back().empty());
        for (const uint32_t corner : piece.SubMeshes.back()) {
            const Vec3& position = piece.Vertices[corner];
            const auto found = cutPoints.find({position.x, position.y, position.z});
            ASSERT_NE(found, cutPoints.end());
            EXPECT_EQ(piece.BoneWeights[corner].bones, found->second.bones);
            EXPECT_EQ(piece.BoneWeights[corner].weights, found->second.weights);
        }
    }
}

TEST(MeshCutting, OpenOrDegenerateSectionsGiveSoundCapsOrNone) {
    const std::function<VirtualMesh()> meshes[] = {
        // A box without its top: the outline is not closed.
        [] {
            VirtualMesh box = Cube();
            box.SubMeshes[0].resize(box.SubMeshes[0].size() - 6);
            return box;
        },
        // Every corner given twice over.
        [] {
            VirtualMesh cube = Cube();
            const size_t count = cube.Vertices.size();
            for (size_t i = 0; i < count; ++i) {
                cube.Vertices.push_back(cube.Vertices[i]);
                cube.Normals.push_back(cube.Normals[i]);
                cube.UVs.push_back(cube.UVs[i]);
            }
            for (uint32_t& index : cube.SubMeshes[0]) index += static_cast<uint32_t>(count) * (index % 2);
            return cube;
        },
        // A sliver thinner than the tolerance by which points are the same.
        [] {
            VirtualMesh sliver = Cube();
            for (Vec3& vertex : sliver.Vertices) vertex.z *= 1e-6f;
            return sliver;
        },
    };
    const std::pair<Vec3, Vec3> planes[] = {{Vec3(0), kRight}, {Vec3(0.1f), Vec3(1, 2, 3)}, {Vec3(0), kUp}};
    for (const auto& make : meshes) {
        for (const auto& [point, normal] : planes) {
            const CutGeometry cut = CutBy(make(), point, normal);
            for (const VirtualMesh& piece : cut.CreatedMeshes) {
                for (const Vec3& vertex : piece.Vertices) EXPECT_TRUE(Engine::IsFinite(vertex));
                for (const Vec2& uv : piece.UVs) EXPECT_TRUE(std::isfinite(uv.x + uv.y));
            }
        }
    }
}

TEST(MeshCutting, CapCenterTakesTheFourHeaviestBones) {
    const BoneWeight weights[] = {{{1, 2, 3, 4}, {0.25f, 0.25f, 0.375f, 0.125f}},
                                  {{5, 3, 0, 0}, {0.75f, 0.25f, 0, 0}}};
    const BoneWeight center = MeshCutting::GetBoneweightCenter(weights);
    EXPECT_THAT(center.bones, ElementsAre(5, 3, 1, 2));
    EXPECT_TRUE(Engine::SamePoint(center.weights, Engine::Vec4(0.75f, 0.625f, 0.25f, 0.25f) / 1.875f));
}

TEST(MeshCutting, RefusesMalformedMeshes) {
    const std::function<void(VirtualMesh&)> damages[] = {
        [](VirtualMesh& mesh) { mesh.Normals.clear(); },
        [](VirtualMesh& mesh) { mesh.UVs.pop_back(); },
        [](VirtualMesh& mesh) { mesh.BoneWeights.resize(2); },
        [](VirtualMesh& mesh) { mesh.Assignments.resize(2); },
        [](VirtualMesh& mesh) { mesh.SubMeshes[0].pop_back(); },
        [](VirtualMesh& mesh) { mesh.SubMeshes[0][7] = 24; },
        [](VirtualMesh& mesh) { mesh.Vertices[3].x = Engine::kInfinity; },
        [](VirtualMesh& mesh) { mesh.Vertices[3].z = std::nanf(""); },
    };
    for (const auto& damage : damages) {
        VirtualMesh cube = Cube();
        damage(cube);
        EXPECT_THROW(CutBy(cube, Vec3(0), kUp), std::invalid_argument) << &damage - damages;
    }
}

TEST(MeshSeperation, GivesOnePieceForEachConnectedPartInOrder) {
    EXPECT_EQ(CutBy(LetterU(), {0, 0.2f, 0}, kUp).CreatedMeshes.size(), 2u);

    const CutGeometry cut = CutBy(LetterU(), {0, 0.2f, 0}, kUp, true);
    ASSERT_THAT(cut.Sides, ElementsAre(kFrontSide, kFrontSide, kBackSide));
    EXPECT_EQ(cut.LocalFaceCenters.size(), 2u);
    for (const Vec3& vertex : cut.CreatedMeshes[0].Vertices) EXPECT_LT(vertex.x, 0);
    for (const Vec3& vertex : cut.CreatedMeshes[1].Vertices) EXPECT_GT(vertex.x, 0);
    EXPECT_EQ(cut.CreatedMeshes[2].Vertices, CutBy(LetterU(), {0, 0.2f, 0}, kUp).CreatedMeshes[1].Vertices);
}

TEST(MeshMeasures, FindsTheEdgesOfAHole) {
    VirtualMesh cube = Cube();
    cube.SubMeshes[0].resize(33);
    EXPECT_EQ(CountOpenEdges(cube), 3);
}

}  // namespace
}  // namespace Kerfline
