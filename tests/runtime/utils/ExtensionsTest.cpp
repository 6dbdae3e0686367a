/*
 * Tests small helpers for nodes, materials, cameras, waits, numbers and lists. Apart from the
 * plain value checks, each test builds a few nodes, calls the helper and looks at the effect on
 * them, stepping the world where the effect takes time. Many of the cases are edges, such as empty
 * input, division by zero or an index past the end.
 */
#include "engine/render/MeshRenderer.h"
#include "runtime/utils/CameraExtensions.h"
#include "runtime/utils/EnumeratorExtensions.h"
#include "runtime/utils/Helpers.h"
#include "runtime/utils/ListExtensions.h"
#include "runtime/utils/MathfExtension.h"
#include "runtime/utils/NumberExtensions.h"
#include "runtime/utils/RendererExtensions.h"
#include "runtime/utils/SoftwareKeyboardArea.h"
#include "runtime/utils/TransformExtensions.h"
#include "runtime/utils/VectorExtensions.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zamtor::Runtime;

using Extensions = TestWorld;

// Adds its node's name to a shared text when destroyed, which records the order. The pointer must
// be set before that, and the text must outlive the node.
struct Epitaph : Component {
    void OnDestroy() override { *names += GetNode().name; }
    std::string* names = nullptr;
};

TEST_F(Extensions, ChildrenAreDestroyedFromLastToFirst) {
    for (const bool atOnce : {false, true}) {
        std::string names;
        Node& parent = Build("children: {A: , B: , C: }");
        for (Node& child : TransformExtensions::Children(parent)) child.Add<Epitaph>().names = &names;
        atOnce ? TransformExtensions::DestroyChildrenImmediate(parent)
               : TransformExtensions::DestroyChildren(parent);
        // DestroyChildren only marks the children, so all three are still there until the step.
        // The immediate form has removed them on return, and the order is the same for both.
        EXPECT_EQ(parent.ChildCount(), atOnce ? 0 : 3);
        Step();
        EXPECT_EQ(names, "CBA");
    }
}

TEST_F(Extensions, PathsSkipInactiveAncestorsAndResetGoesToTheWorldsOrigin) {
    Node& top =
        Build("{name: A, position: 3, children: {B: {children: {C: {scale: 2, rotation: [0, 40, 0]}}}}}");
    Node& leaf = *top.Find("B/C");
    EXPECT_EQ(TransformExtensions::PathFull(leaf), "/A/B/C/C");
    // This switches off B, which then drops out of Path, while the leaf below it is still named.
    TransformExtensions::DisableChildren(top);
    EXPECT_EQ(TransformExtensions::Path(leaf), "/A/C");
    TransformExtensions::SetLayersRecursively(top, Layer::IgnoreRay);
    EXPECT_EQ(leaf.layer, Layer::IgnoreRay);
    // A stands at position 3, so an identity matrix in world space means that the leaf's local
    // position has to cancel out its parent's.
    TransformExtensions::ResetTransformation(leaf);
    EXPECT_EQ(leaf.LocalToWorld(), Mat4(1));
}

TEST_F(Extensions, DepthWritingChangesOnlyTheRenderersOwnMaterial) {
    auto& renderer = Build("components: {MeshRenderer: {mesh: meshes/cube}}").Require<MeshRenderer>();
    const auto shared = std::make_shared<Material>();
    shared->properties.SetColor("_Color", kWhite);
    renderer.materials = {shared};

    // Puts a copy of the material into the renderer's slot before changing it. Otherwise
    // everything that uses the shared one would stop writing depth too.
    RendererExtensions::DisableZWrite(renderer);
    EXPECT_FALSE(renderer.materials[0]->WritesDepth());
    EXPECT_EQ(renderer.materials[0]->queue, 3100);
    EXPECT_TRUE(shared->WritesDepth());
    RendererExtensions::EnableZWrite(renderer);
    EXPECT_TRUE(renderer.materials[0]->WritesDepth());
    EXPECT_EQ(renderer.materials[0]->queue, 3000);

    // This material has no "_Color" property, and the helper leaves such materials as they are.
    renderer.materials = {std::make_shared<Material>()};
    RendererExtensions::DisableZWrite(renderer);
    EXPECT_TRUE(renderer.materials[0]->WritesDepth());
}

TEST_F(Extensions, ScreenMeasures) {
    const auto& camera = Build("components: {Camera: {fieldOfView: 90, nearClip: 1.6}}").Require<Camera>();
    // At 90 degrees the half height equals the near distance, 1.6, and the half width is 1.6 * 540
    // / 960 = 0.9. The margin adds 0.2 to each.
    EXPECT_TRUE(Near(Vec3(CameraExtensions::GetViewportExtentsWithMargin(camera), 0), {1.1f, 1.8f, 0}));
    EXPECT_EQ(SoftwareKeyboardArea::Height(), 0);
}

TEST_F(Extensions, ACachedWaitServesAgainAndAgain) {
    // The same duration gives the same object, so the routine below awaits one object twice. It
    // has to begin anew each time: the waits end at 0.5 and 1.0 seconds, so the routine runs at
    // 0.9 and is done at 1.1.
    EXPECT_EQ(&Helpers::GetWaitForSeconds(0.5f), &Helpers::GetWaitForSeconds(0.5f));
    const auto waitTwice = []() -> Routine {
        co_await Helpers::GetWaitForSeconds(0.5f);
        co_await Helpers::GetWaitForSeconds(0.5f);
    };
    const RoutineHandle routine = Build("name: A").Add<Component>().StartRoutine(waitTwice());
    StepSeconds(0.9f);
    EXPECT_TRUE(routine.IsRunning());
    StepSeconds(0.2f);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Extensions, ValuesAtTheirEdges) {
    EXPECT_EQ(NumberExtensions::PercentageOf(1, 4), 0.25f);
    EXPECT_EQ(NumberExtensions::PercentageOf(1, 0), 0);
    EXPECT_EQ(MathfExtension::Max({}), 0);
    // All values are negative, so a search that started from zero, the result for an empty list,
    // would give the wrong answer.
    EXPECT_EQ(MathfExtension::Max(std::array{-3.0, -1.0, -2.0}), -1);
    // An empty optional keeps the component, while a given 0 replaces it.
    EXPECT_EQ(Vector3Extensions::With(Vec3(1, 2, 3), {}, 0), Vec3(1, 0, 3));
    // The distance is exactly 5, so the range includes its limit.
    EXPECT_TRUE(Vector2Extensions::InRangeOf(Vec2(0), Vec2(3, 4), 5));

    std::vector list{1, 2, 3};
    ListExtensions::Swap(list, 0, 2);
    EXPECT_THROW(ListExtensions::Swap(list, 0, 3), std::out_of_range);
    // The list is 3, 2, 1 after the first swap, and the one that threw left it so. From the second
    // element on that gives 2, 1.
    EXPECT_TRUE(std::ranges::equal(EnumeratorExtensions::ToEnumerable(list.begin() + 1, list.end()),
                                   std::array{2, 1}));
}

}  // namespace
}  // namespace Testing
