// Cuts an enemy in front of a camera. The pictures of its fall go to the build's "shots" folder.
#include "engine/physics/RigidBody.h"
#include "kerfline/CuttingWorld.h"
#include "kerfline/utility/MeshCreation.h"
#include "support/DrawingWorld.h"

namespace Kerfline {
namespace {

using namespace Engine;
using namespace Testing;

// How far the lower piece is moved down along the cut's normal, which is why its face is looked
// for at `point - normal * kGap`.
constexpr float kGap = 0.02f;

class CutEnemy : public CuttingWorld<DrawingWorld>, public testing::WithParamInterface<std::string> {
protected:
    CutEnemy() {
        Build(R"(
components: {Environment: {}}
children:
  Eye: {position: [0, 1.4, 1.5], rotation: [38, 180, 0], components: {Camera: {}}}
  Ground:
    position: [0, -0.5, 0]
    scale: [40, 1, 40]
    components:
      BoxCollider: {}
      MeshRenderer: {mesh: meshes/cube, materials: [{base: materials/Scenery, properties: {_Color: "#c9b48f"}}]}
)");
    }
};

TEST_P(CutEnemy, FallsApartWithSolidFaces) {
    const std::string name = "cut_" + GetParam() + "_";
    MeshTarget& enemy = Goblin("", GetParam() == "ragdoll" ? kRagdoll : "");
    Screenshot(name + "0");

    // Slanting towards the camera, so that the lower piece shows its face.
    const Vec3 point{0, 0.4f, 0};
    const Vec3 normal = Normalized(Vec3(0.3f, 1, 0.2f));
    const Pieces pieces = Cut(enemy, point, normal, [](const Info& info, const MeshCreationData& data) {
        MeshCreation::TranslateCreatedObjects(info, data.CreatedObjects, data.CreatedTargets, kGap);
    });
    Node& upper = *pieces.at(0)->GameobjectRoot;
    // The upper piece would cover the face from the camera.
    upper.SetActive(false);
    Screenshot(name + "face");
    const Color face = PixelAt(point - normal * kGap);
    // These steps lie in the plane of the cut: 0.05 * 0.3 - 0.015 * 1 = 0, and likewise 0.01 * 1 -
    // 0.05 * 0.2 = 0. The same colour at each means that the face is filled there, without a hole.
    for (const Vec3& aside : {Vec3(0.05f, -0.015f, 0), Vec3(-0.05f, 0.015f, 0), Vec3(0, 0.01f, -0.05f)}) {
        EXPECT_TRUE(Near(PixelAt(point - normal * kGap + aside), face));
    }
    // The face's colour, #7dff2a, has green at 1 and blue at about 0.16, so these bounds leave
    // room for shading.
    EXPECT_GT(face.g, 0.8f);
    EXPECT_LT(face.b, 0.3f);

    upper.SetActive(true);
    // Throws the upper piece up, sideways and away from the camera, so that it comes clear of the
    // lower one.
    for (RigidBody* body : upper.GetAllInChildren<RigidBody>()) body->velocity = {-0.9f, 1.6f, -0.3f};
    int picture = 0;
    // The waits add up: the pictures are 0, 0.15, 0.35, 0.65 and 1.85 seconds after the throw.
    for (const float seconds : {0.0f, 0.15f, 0.2f, 0.3f, 1.2f}) {
        StepSeconds(seconds);
        Screenshot(name + std::to_string(++picture));
    }
    // The ground's top is at height 0, so the piece has come down to it by the last picture.
    EXPECT_LT(DrawnBounds(*pieces[0]).min.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Pieces, CutEnemy, testing::Values("plain", "ragdoll"),
                         [](const auto& kind) { return kind.param; });

}  // namespace
}  // namespace Kerfline
