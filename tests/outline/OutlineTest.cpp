/*
 * Checks the outlines by drawing small pictures and reading single pixels, and checks the meshes
 * with smoothed normals directly. The fixture sets up a camera, a wall and a ball, and Look turns
 * a picture into four letters that the tests compare. The mesh tests need no picture and call
 * SmoothMeshManager on meshes built by hand.
 */
#include "engine/content/Registry.h"
#include "engine/render/Primitives.h"
#include "outline/NormalMeshOutline.h"
#include "outline/Register.h"
#include "outline/SkinnedMeshOutline.h"
#include "outline/SmoothMeshManager.h"
#include "support/DrawingWorld.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace KelvoOutline;
using Mode = MeshOutline::Mode;

// A green ball whose right half is behind a blue wall.
class Outlines : public DrawingWorld {
protected:
    // The wall at depth 3 stands between the camera and the right half of a ball at depth 4. Ball,
    // outline, wall and background each have a plain colour of their own, so one pixel tells which
    // of them is in front.
    Outlines() : DrawingWorld({200, 200}, Smoothing::Off) {
        RegisterOutline(world.GetRegistry());
        Build("components: {Camera: {fieldOfView: 30, backgroundColor: black}}");
        Build(R"(
position: [0.5, 0, 3]
components: {MeshRenderer: {mesh: meshes/quad, materials: [{base: materials/Unlit, properties: {_Color: '#00f'}}]}})");
    }

    Node& RigidBall() {
        return Build(R"(
position: [0, 0, 4]
components:
  MeshRenderer: {mesh: meshes/sphere, materials: [{base: materials/Unlit, properties: {_Color: '#0f0'}}]}
  NormalMeshOutline: {meshRenderers: [.], outlineColor: '#f00', outlineWidth: 80})");
    }

    // Its bone has carried it into view.
    Node& SkinnedBall() {
        // The node stays at the origin and only the bone is at depth 4, so the ball is seen in its
        // place only if both the body and its outline follow the bone. The bone's rotation puts
        // the normals to the test too.
        Node& node = Build(R"(
components:
  SkinnedMeshRenderer: {bones: [./Bone], materials: [{base: materials/Unlit, properties: {_Color: '#0f0'}}]}
  SkinnedMeshOutline: {skinnedMeshRenderer: ., outlineColor: '#f00', outlineWidth: 80}
children: {Bone: {position: [0, 0, 4], rotation: [0, 180, 90]}})");
        auto mesh = std::make_shared<Mesh>(Primitives::Sphere());
        mesh->bindPoses = {Mat4(1)};
        // Binds each vertex to bone 0 with the full weight of 1. With the identity as bind pose,
        // the ball lies around the bone.
        mesh->boneWeights.assign(mesh->positions.size(), {{0}, {1}});
        node.Require<SkinnedMeshRenderer>().mesh = mesh;
        return node;
    }

    // The colours at the seen rim, the seen body, the hidden body and the hidden rim.
    std::string Look() {
        Draw();
        std::string seen;
        // The points at 0.6 are on the rim and those at 0.25 on the body; the negative ones are on
        // the side that the wall leaves free.
        for (const float x : {-0.6f, -0.25f, 0.25f, 0.6f}) {
            const Color color = PixelAt({x, 0, 4});
            // '-' is the black background.
            seen += color.r > 0.5f ? 'R' : color.g > 0.5f ? 'G' : color.b > 0.5f ? 'B' : '-';
        }
        return seen;
    }
};

TEST_F(Outlines, EachModeColorsItsOwnParts) {
    // "RGBR", for example, is a red rim, a green body, the blue wall over the hidden body, and the
    // hidden rim showing red through the wall.
    const std::pair<Mode, const char*> looks[] = {
        {Mode::OutlineAll, "RGBR"},           {Mode::OutlineVisible, "RGBB"}, {Mode::OutlineHidden, "-GBR"},
        {Mode::OutlineAndSilhouette, "RGRR"}, {Mode::SilhouetteOnly, "-GRB"},
    };
    for (const bool skinned : {false, true}) {
        Node& ball = skinned ? SkinnedBall() : RigidBall();
        Step();
        for (const auto& [mode, look] : looks) {
            ball.Require<MeshOutline>().SetOutlineMode(mode);
            EXPECT_EQ(Look(), look) << "mode " << static_cast<int>(mode) << (skinned ? ", skinned" : "");
        }
        // The rigid ball must be gone before the skinned one is built in the same place, or both
        // would be in the picture.
        ball.DestroyNow();
    }
}

TEST_F(Outlines, ItsTwoMaterialsAreThereOnlyWhileEnabledAndACopyHasItsOwn) {
    Node& ball = RigidBall();
    Step();
    // A reference, so the sizes below are those of the live list: one material of the ball's own,
    // and two more while the outline is enabled.
    const auto& materials = ball.Require<Renderer>().materials;
    ball.Require<MeshOutline>().SetEnabled(false);
    EXPECT_EQ(materials.size(), 1u);
    EXPECT_EQ(Look(), "-GBB");
    ball.Require<MeshOutline>().SetEnabled(true);
    ASSERT_EQ(materials.size(), 3u);

    Node& copy = Node::Spawn(CopyTree(ball, world.GetRegistry()));
    // If the copy shared its materials with the ball, this would change the ball's width of 80
    // too, which the last line would notice.
    copy.Require<MeshOutline>().SetOutlineWidth(1);
    EXPECT_EQ(copy.Require<Renderer>().materials.size(), 3u);
    EXPECT_EQ(materials[2]->properties.GetFloat("_OutlineWidth"), 80);
}

using SmoothMeshes = TestWorld;

TEST_F(SmoothMeshes, VerticesAtOnePlaceShareTheirAverageNormal) {
    const auto cube = std::make_shared<Mesh>(Primitives::Cube());
    // A second submesh, to show that the result has a single one with all the triangles.
    cube->submeshes.push_back({0, 1, 2});
    const auto rigid = SmoothMeshManager::CreateOrGetAsNormalMesh(cube);
    const auto skinned = SmoothMeshManager::CreateOrGetAsSkinnedMesh(cube);
    for (size_t i = 0; i < cube->positions.size(); ++i) {
        // At a corner of the cube three faces meet, and the average of their normals points the
        // way the corner lies from the centre: X, Y and Z together give the direction (1, 1, 1).
        EXPECT_TRUE(Near(rigid->uvs3.at(i), Normalized(cube->positions[i])));
        // The same normals are kept in the third UV set of a rigid mesh and in the tangents of a
        // skinned one, with 1 as w.
        EXPECT_EQ(skinned->tangents.at(i), Vec4(rigid->uvs3[i], 1));
    }
    EXPECT_EQ(rigid->normals, cube->normals);
    EXPECT_EQ(rigid->submeshes, std::vector<std::vector<uint32_t>>{cube->Triangles()});
    // Asking again gives the very same mesh, not an equal one.
    EXPECT_EQ(SmoothMeshManager::CreateOrGetAsNormalMesh(cube), rigid);
}

TEST_F(SmoothMeshes, OppositeNormalsCancelAndMissingOnesAreRefused) {
    const auto mesh = std::make_shared<Mesh>(MeshData{.positions = {Vec3(0), Vec3(0)}, .normals = {kUp}});
    // Two positions but only one normal. The refusal must leave nothing behind, as the same mesh
    // is accepted below once it is complete.
    EXPECT_THROW(SmoothMeshManager::CreateOrGetAsNormalMesh(mesh), std::out_of_range);
    mesh->normals.push_back(-kUp);
    // Up and down add up to zero, which must stay zero; dividing by its length would give NaN.
    EXPECT_EQ(SmoothMeshManager::CreateOrGetAsNormalMesh(mesh)->uvs3, std::vector(2, Vec3(0)));
}

}  // namespace
}  // namespace Testing
