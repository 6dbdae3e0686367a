#include "kerfline/core/MeshCutting.h"

#include "kerfline/Shapes.h"
#include "kerfline/core/MeshMeasures.h"

#include <gmock/gmock.h>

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

// What every cut must satisfy: finite, closed pieces on their own sides that add up to the whole.
testing::AssertionResult IsSound(const CutGeometry& cut) {
    const Vec3 about = cut.Plane.LocalPosition();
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
        if (const int open = CountOpenEdges(piece)) {
            return testing::AssertionFailure() << "piece " << i << " has " << open << " open edges";
        }
        volume += Volume(piece, about);
    }
    const double whole = Volume(cut.TargetVirtualMesh, about);
    if (std::abs(volume - whole) <= kVolumeTolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pieces hold " << volume << " of " << whole;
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
};

class AnyPlane : public testing::TestWithParam<Shape> {
protected:
    void CutRepeatedly(const VirtualMesh& mesh, int levelsLeft, bool separate) {
        if (levelsLeft == 0) return;
        const auto [point, normal] = planes.Next(mesh);
        const CutGeometry cut = CutBy(mesh, point, normal, separate);
        if (cut.CreatedMeshes.empty()) return;
        ++cuts;
        ASSERT_TRUE(IsSound(cut)) << "at cut " << cuts;
        for (const VirtualMesh& piece : cut.CreatedMeshes) CutRepeatedly(piece, levelsLeft - 1, separate);
    }

    PlaneMaker planes;
    int cuts = 0;
};

TEST_P(AnyPlane, GivesSoundPiecesToThreeLevels) {
    const VirtualMesh mesh = GetParam().make();
    ASSERT_GT(Volume(mesh, Vec3(0)), 0);
    for (int i = 0; i < 400 && !HasFailure(); ++i) CutRepeatedly(mesh, 3, i % 2 == 1);
    EXPECT_GT(cuts, 500);
}

INSTANTIATE_TEST_SUITE_P(MeshCutting, AnyPlane,
                         testing::Values(Shape{"Cube", Cube}, Shape{"LetterU", LetterU},
                                         Shape{"Snowman", Snowman}, Shape{"Sphere", [] { return Sphere(); }},
                                         Shape{"Torus", [] { return Torus(); }}),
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
    EXPECT_THAT(std::span(base.Assignments).first(7), ElementsAre(3, 3, 5, 5, 3, 3, kNoPart));
    EXPECT_EQ(base.DynamicGroups.at(3).size(), 4u);
    EXPECT_EQ(base.DynamicGroups.at(5).size(), 2u);
    EXPECT_EQ(tip.DynamicGroups.size(), 1u);
}

TEST(MeshCutting, NormalsThatLeanDoNotTurnSplitTrianglesOver) {
    VirtualMesh cube = Cube();
    cube.Normals.assign(cube.Normals.size(), Engine::Normalized(Vec3(1)));
    EXPECT_TRUE(IsSound(CutBy(cube, {0.1f, 0, 0}, {1, 2, 3})));
}

TEST(MeshCutting, CapsAreTexturedFansThatFaceAwayFromTheirPiece) {
    for (const Vec3& normal : {kUp, kRight, kForward, -kForward}) {
        const CutGeometry cut = CutBy(Cube(), Vec3(0), normal);
        for (const int side : {kFrontSide, kBackSide}) {
            const VirtualMesh& piece = cut.CreatedMeshes[side];
            const Indices& cap = piece.SubMeshes.back();
            float uvArea = 0;
            for (size_t i = 0; i < cap.size(); i += 3) {
                const auto uv = std::span(piece.UVs).subspan(cap[i], 3);
                EXPECT_EQ(std::ranges::count(uv, Vec2(0.5f)), 1);
                EXPECT_EQ(piece.Normals[cap[i]], side == kFrontSide ? -normal : normal);
                uvArea += glm::length(glm::cross(Vec3(uv[1] - uv[0], 0), Vec3(uv[2] - uv[0], 0))) / 2;
            }
            EXPECT_NEAR(uvArea, 1, 1e-5);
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
