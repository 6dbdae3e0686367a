/*
 * Draws small scenes through OpenGL ES and checks single pixels, whole pictures, draw counts and
 * the number of live GL objects. The fixture gives a world with one camera, and tests add shapes,
 * call Draw and read the result back. Where smoothing or screen surfaces matter, a second Graphics
 * draws the same world, so its picture can be compared with the first. Faulty input has to show up
 * in the log once while everything else is still drawn.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/DrawingWorld.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr int kSide = 128;

// Counts pixels whose colours lie more than 0.03 apart, so rounding does not count. It walks the
// size of the first picture, so the second must be at least as large.
int CountDifferent(const Pixels& a, const Pixels& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x)
            count += glm::distance(a.At(x, y).ToVec4(), b.At(x, y).ToVec4()) > 0.03f;
    }
    return count;
}

// Tries the names from 1 to 499 for each kind of object and adds up the GL_TRUE answers, which are
// 1. A name may count more than once, since each kind has its own names. It needs a current
// context, and names that were reserved but not yet bound do not count.
int CountGlObjects() {
    int count = 0;
    for (GLuint name = 1; name < 500; ++name) {
        count += glIsBuffer(name) + glIsTexture(name) + glIsVertexArray(name) + glIsProgram(name) +
                 glIsFramebuffer(name) + glIsRenderbuffer(name);
    }
    return count;
}

// The camera is at the origin and looks along +Z, at a black background.
class Drawing : public DrawingWorld {
protected:
    Drawing() : DrawingWorld({kSide, kSide}, Smoothing::Off) {}

    // The material text goes into a list, so several materials can be passed with commas between
    // them.
    Node& Shape(const std::string& mesh, const Vec3& position, const std::string& material) {
        Node& node = Build(fmt::format("components: {{MeshRenderer: {{mesh: meshes/{}, materials: [{}]}}}}",
                                       mesh, material));
        node.SetPosition(position);
        return node;
    }

    // The extra text is pasted in as further fields of the material. If it is empty, the comma
    // before it stays, which the format allows.
    static std::string Flat(const std::string& color, const std::string& more = "") {
        return fmt::format("{{base: materials/Unlit, properties: {{_Color: '{}'}}, {}}}", color, more);
    }

    // With 90 degrees the view at distance z reaches from -z to z, so at z = 3 one unit is a sixth
    // of the picture.
    Camera& camera =
        Build("components: {Camera: {fieldOfView: 90, backgroundColor: black}}").Require<Camera>();
};

TEST_F(Drawing, FrontsShowWhereTheCameraSaysAndBacksDoNot) {
    Node& quad = Shape("quad", {1, 1, 3}, Flat("#f00"));
    Draw();
    // The quad's centre is a third of the way from the middle to the edge: 64 + 64 / 3 is about
    // 85, which is also 128 * 2 / 3. Rows count from the bottom.
    EXPECT_TRUE(Near(Pixel({kSide * 2 / 3, kSide * 2 / 3}), kRed));
    EXPECT_TRUE(Near(PixelAt({1.4f, 0.6f, 3}), kRed));
    EXPECT_TRUE(Near(PixelAt({1.6f, 1, 3}), kBlack));

    // A negative scale reverses the winding of the triangles, so the side that is culled has to
    // change with it.
    quad.SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(Near(PixelAt({1, 1, 3}), kRed)) << "a mirrored mesh keeps its front";

    // Now the back faces the camera and is culled.
    quad.SetEuler({0, 180, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt({1, 1, 3}), kBlack));
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearAndHideBehindSolidOnes) {
    const std::string glass = "queue: 3000, blend: Alpha, depthWrite: false";
    // Made from near to far, so the right colour needs sorting. Blue hides the white behind it,
    // green at half strength gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25).
    Shape("quad", {0, 0, 2}, Flat("#ff000080", glass));
    Shape("quad", {0, 0, 3}, Flat("#00ff0080", glass));
    Shape("quad", {0, 0, 5}, Flat("#fff", glass));
    Shape("quad", {0, 0, 4}, Flat("#00f"));
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, 0, 1}), {0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, OnlyWhatCanBeSeenIsDrawnAndAllOfItIsCounted) {
    // Without shadows and sky there are no further passes to add to the count.
    Build("components: {Environment: {shadowStrength: 0}}");
    camera.showSky = false;
    Shape("cube", {0, 0, 3}, "materials/Shiny, materials/Unlit");
    // Behind the camera, off to the side and too far away.
    for (const Vec3& outside : {Vec3(0, 0, -3), Vec3(9, 0, 3), Vec3(0, 0, 300)})
        Shape("cube", outside, "materials/Shiny");
    // What the overlay reports has to be added to the world's own numbers.
    graphics.overlay = [] { return DrawStats{1, 2}; };
    graphics.drawsEveryStep = true;
    Step();
    // The cube is drawn once for each of its two materials and the overlay adds one. In triangles
    // that is 2 * 12 + 2.
    EXPECT_EQ(graphics.Stats().drawCalls, 3);
    EXPECT_EQ(graphics.Stats().triangles, 26);
}

TEST_F(Drawing, TheNewestEnvironmentGivesTheSkyUntilABackgroundColorIsSet) {
    Build("components: {Environment: {zenithColor: '#00f', horizonColor: '#0f0'}}");
    Node& newer = Build("components: {Environment: {zenithColor: '#f00', horizonColor: '#f00'}}");
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, 0, 1}), kRed));

    // The older environment takes over again, so the choice has to be made anew for each picture.
    newer.SetActive(false);
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, -0.2f, 1}), kGreen));
    EXPECT_TRUE(Near(PixelAt({0, 0.95f, 1}), kBlue));

    // This alone must end the sky, although an environment is still active.
    camera.SetBackgroundColor(kWhite);
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, 0.95f, 1}), kWhite));
}

TEST_F(Drawing, ACasterOutOfSightStillShadesTheGround) {
    Build(
        "components: {Environment: {toSun: [0, 1, 0], sunColor: [0.6, 0.6, 0.6], ambientAbove: [0.4, 0.4, "
        "0.4],"
        " shadowStrength: 1}}");
    Shape("plane", {0, -2, 3}, "materials/Scenery").SetLocalScale(Vec3(6));
    // The lowest line of sight to the cube rises by 4.5 / 3.5, steeper than the 45 degrees that
    // the camera sees. Its shadow falls straight down into view, so casters can't be dropped by
    // what the camera sees.
    Node& caster = Shape("cube", {0, 5, 3}, "materials/Scenery");
    Draw();
    // Only the ambient 0.4 remains in the shadow. One unit to the side the sun adds 0.6, which
    // makes white.
    EXPECT_TRUE(Near(PixelAt({0, -2, 3}), {0.4f, 0.4f, 0.4f}));
    EXPECT_TRUE(Near(PixelAt({1, -2, 3}), kWhite));

    caster.Require<Renderer>().castShadows = false;
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, -2, 3}), kWhite));
}

TEST_F(Drawing, SkinningMatchesTheBakedPose) {
    Node& body = Build(R"(
position: [0.3, -0.2, 3]
rotation: [10, 30, 0]
scale: 2
components: {SkinnedMeshRenderer: {materials: [materials/Shiny], bones: [./Low, ./High], castShadows: false}}
children: {Low: {rotation: [0, 0, 20]}, High: {position: [0.2, 0.4, 0], rotation: [20, 0, -50], scale: 0.7}})");
    auto& skinned = body.Require<SkinnedMeshRenderer>();
    skinned.mesh = std::make_shared<Mesh>(Primitives::Sphere());
    // A bind pose undoes the bone's place at rest, so the second bone counts as resting at y =
    // 0.1.
    skinned.mesh->bindPoses = {Mat4(1), Compose({0, -0.1f, 0}, kNoRotation, Vec3(1))};
    for (const Vec3& position : skinned.mesh->positions) {
        // The sphere's y runs from -0.5 to 0.5, so the weights go from all Low at the bottom to
        // all High at the top and add up to 1.
        skinned.mesh->boneWeights.push_back({{0, 1}, {0.5f - position.y, 0.5f + position.y}});
    }
    const Pixels onGpu = Draw();

    skinned.SetEnabled(false);
    const Pixels empty = Draw();
    auto& baked = Shape("cube", body.Position(), "materials/Shiny").Require<MeshRenderer>();
    // Only position and rotation are copied. The body's scale of 2 is already in the baked
    // vertices and would otherwise count twice.
    baked.GetNode().SetRotation(body.Rotation());
    baked.mesh = std::make_shared<Mesh>(skinned.Bake());
    baked.castShadows = false;

    // Makes sure that there is something to compare, as two empty pictures would match as well.
    EXPECT_GT(CountDifferent(onGpu, empty), 1000);
    EXPECT_LE(CountDifferent(onGpu, Draw()), 3);
    Bounds reach = skinned.WorldBounds();
    const Vec3 size = reach.Size();
    // Adding a point inside the bounds changes nothing, so the size grows only if a posed vertex
    // sticks out.
    for (const Vec3& position : baked.mesh->positions) reach.Add(baked.GetNode().TransformPoint(position));
    EXPECT_TRUE(Near(reach.Size(), size)) << "the bounds hold the posed mesh";
}

TEST_F(Drawing, ABatchLooksTheSameInFewerDrawCalls) {
    // The first slot takes the parent's components and the second those of its children, so both
    // scenes differ in nothing but the batch. The mirrored child needs its triangles turned when
    // merged, and the hidden one must stay out.
    const auto scenery = [](const char* components) {
        return fmt::format(R"(
position: [0, 0, 3]
rotation: [0, 20, 0]
components: {{{0}}}
children:
  Plain: {{position: [-1.5, 0, 0], components: {1}}}
  Mirrored: {{rotation: [30, 40, 0], scale: [-1, 2, 0.5], components: {1}}}
  Hidden: {{active: false, position: [1.5, 0, 0], components: {1}}})",
                           components, "{MeshRenderer: {mesh: meshes/sphere, materials: [materials/Shiny]}}");
    };
    Node& loose = Build(scenery(""));
    const Pixels before = Draw();
    const DrawStats looseStats = graphics.Stats();
    // Removed at once, or the loose spheres would be drawn along with the batch.
    loose.DestroyNow();

    Build(scenery("StaticBatch: {}"));
    EXPECT_LE(CountDifferent(before, Draw()), 3);
    EXPECT_EQ(graphics.Stats().triangles, looseStats.triangles);
    // The two visible spheres share a material, so merging them turns two calls into one.
    EXPECT_EQ(graphics.Stats().drawCalls, looseStats.drawCalls / 2);
}

TEST_F(Drawing, SpritesLinesAndTextAreDrawnUpright) {
    Pixels corners = Pixels::Filled(8, 8, kBlue);
    // Fills a 4 by 4 block at the picture's first rows and columns, which has to appear at the top
    // left of the sprite.
    for (int i = 0; i < 16; ++i) corners.Set(i % 4, i / 4, kRed);
    // Has to be written before the sprite is built, since the sprite loads it by name.
    corners.SavePng(extraContent.Path() / "corners.png");
    Build("{position: [-1, 1, 2], components: {SpriteRenderer: {sprite: corners}}}");
    Build("components: {LineRenderer: {points: [[0.5, 1, 2], [1.5, 1, 2]], width: 0.3, color: '#0f0'}}");
    auto& text =
        Build("{position: [0, -1, 2], components: {TextMesh: {text: L, size: 2}}}").Require<TextMesh>();
    Draw();
    EXPECT_TRUE(Near(PixelAt({-1.3f, 1.3f, 2}), kRed));
    EXPECT_TRUE(Near(PixelAt({-0.7f, 1.3f, 2}), kBlue));
    EXPECT_TRUE(Near(PixelAt({-1.3f, 0.7f, 2}), kBlue));
    EXPECT_TRUE(Near(PixelAt({1, 1, 2}), kGreen));
    // The line is 0.3 wide, so it ends 0.15 above its middle.
    EXPECT_TRUE(Near(PixelAt({1, 1.2f, 2}), kBlack));
    // An L has ink at the bottom right and none at the top right. The T below has it the other way
    // round, so an upside-down or stale text would show.
    EXPECT_TRUE(Near(PixelAt({0.3f, -1.5f, 2}), kWhite));
    EXPECT_TRUE(Near(PixelAt({0.3f, -0.5f, 2}), kBlack));

    text.text = "T";
    Draw();
    EXPECT_TRUE(Near(PixelAt({0.3f, -0.5f, 2}), kWhite));
}

TEST_F(Drawing, MaterialsThatReadDepthFadeNearSolidThingsWhenTheCameraKeepsIt) {
    Shape("quad", {0, 0, 2}, Flat("#000"));
    Shape("quad", {0, 0, 1.5f}, "{base: materials/Particle, readsDepth: true, properties: {_Softness: 1}}");
    Draw();
    // The camera keeps no depth yet, so the material has nothing to fade against and is drawn in
    // full.
    EXPECT_TRUE(Near(PixelAt({0, 0, 1}), kWhite));

    camera.depthTextureMode = DepthTextureMode::Depth;
    for (const Smoothing smoothing : {Smoothing::Off, Smoothing::Multisample}) {
        Graphics other(world, smoothing);
        other.Draw();
        // The quads are 0.5 apart and the softness is 1, so half of the white remains over black.
        // With multisampling the depth has to be readable as well.
        EXPECT_TRUE(Near(other.ReadPixels().At(kSide / 2, kSide / 2), {0.5f, 0.5f, 0.5f}));
    }
}

TEST_F(Drawing, EveryKindOfSurfaceFollowsTheScreensSizeAndLeavesNoneBehind) {
    camera.depthTextureMode = DepthTextureMode::Depth;
    Shape("quad", {0, 0, 2}, Flat("#000"));
    Shape("quad", {0, 0, 1.5f}, "{base: materials/Particle, readsDepth: true, properties: {_Softness: 1}}");
    for (const Smoothing smoothing : {Smoothing::Off, Smoothing::EdgeFilter, Smoothing::Multisample}) {
        Graphics other(world, smoothing);
        other.Draw();
        // Counted after the first picture, when the surfaces for the full size exist.
        const int objects = CountGlObjects();
        // An odd, oblong size first and then the starting one, so equal counts mean that replaced
        // surfaces were freed. Ending at full size also sets up the next round.
        for (const glm::ivec2 size : {glm::ivec2(31, 45), glm::ivec2(kSide)}) {
            world.GetScreen().width = size.x;
            world.GetScreen().height = size.y;
            other.Draw();
            EXPECT_TRUE(Near(other.ReadPixels().At(size.x / 2, size.y / 2), {0.5f, 0.5f, 0.5f}));
        }
        EXPECT_EQ(CountGlObjects(), objects);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(Drawing, SmoothingSoftensEdgesAndNothingElse) {
    Shape("quad", {0, 0, 1}, Flat("#fff")).SetEuler({0, 0, 15});
    const Pixels hard = Draw();
    for (const Smoothing smoothing : {Smoothing::EdgeFilter, Smoothing::Multisample}) {
        Graphics other(world, smoothing);
        other.Draw();
        const int changed = CountDifferent(hard, other.ReadPixels());
        // The quad's sides are 64 pixels long, so its outline is about 2 * kSide. A change of one
        // to a few pixels along it fits these limits, while a blur of the whole picture would not.
        EXPECT_GT(changed, kSide);
        EXPECT_LT(changed, 5 * kSide);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(Drawing, AChangedMeshIsDrawnAnewAndAFaultyOneIsReportedOnce) {
    auto& renderer = Shape("quad", {0, 0, 2}, Flat("#f00")).Require<MeshRenderer>();
    // A mesh of its own, so the edits below don't reach the shared quad.
    renderer.mesh = std::make_shared<Mesh>(Primitives::Quad());
    Draw();
    for (Vec3& position : renderer.mesh->positions) position.x += 1;
    // The first Draw has already handed the vertices to GL, and the mesh has to say that they are
    // out of date.
    renderer.mesh->MarkChanged();
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, 0, 2}), kBlack));
    EXPECT_TRUE(Near(PixelAt({1, 0, 2}), kRed));

    // Far beyond the quad's vertices, so drawing it would read outside the buffer. It has to be
    // refused, with one message for two pictures.
    renderer.mesh->submeshes[0][0] = 1000;
    renderer.mesh->MarkChanged();
    Draw();
    Draw();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("beyond its vertices")));
}

TEST_F(Drawing, AShaderThatDoesNotCompileIsReportedOnceAndTheRestIsDrawn) {
    extraContent.Write("broken.glsl", "#include \"shaders/lib/common.glsl\"\n\nvoid main() { nonsense; }");
    Shape("quad", {0, 0, 1}, "{shader: broken}");
    Shape("quad", {0, 0, 2}, Flat("#f00"));
    Draw();
    Draw();
    // The fault is on the third line of the file. The number must still be right after the include
    // has been expanded, and the message has to tell which file is number 0.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("0 is broken.glsl"), HasSubstr("0:3("))));
    EXPECT_TRUE(Near(PixelAt({0, 0, 2}), kRed));
}

TEST_F(Drawing, WarmingUpCompilesEveryMaterialAndShowsNothing) {
    extraContent.Write("broken.glsl", "nonsense");
    extraContent.Write("materials/Zzz.yaml", "{type: Material, shader: broken, cull: 'Off', queue: 3000}");
    const Pixels empty = Draw();
    // Nothing in the scene uses the broken material, so its error below proves that warming up got
    // to it. The work may be spread over frames, and none of them may show a trace of it.
    graphics.WarmUp("materials");
    for (int frame = 0; frame < 120; ++frame) ASSERT_EQ(CountDifferent(empty, Draw()), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken.glsl")));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Drawing, GlObjectsGoWithTheirAssetsWhicheverThreadDropsThem) {
    auto& sprite = Build("{position: [0, 0, 3], components: {SpriteRenderer: {}}}").Require<SpriteRenderer>();
    auto& renderer = Shape("cube", {0, 0, 4}, "materials/Unlit").Require<MeshRenderer>();
    Draw();
    const int before = CountGlObjects();

    renderer.mesh = std::make_shared<Mesh>(Primitives::Sphere());
    sprite.sprite = std::make_shared<Texture>();
    sprite.sprite->pixels = Pixels::Filled(2, 2, kRed);
    Draw();
    EXPECT_GT(CountGlObjects(), before);

    // GL calls need a context that is current on their own thread, and this thread has none. The
    // objects can only be deleted later on the drawing thread, by the end of the next Draw.
    std::thread([&] {
        renderer.mesh = nullptr;
        sprite.sprite = nullptr;
    }).join();
    Draw();
    EXPECT_EQ(CountGlObjects(), before);

    // The temporary goes at the end of the statement and has to take its own surfaces and programs
    // with it.
    Graphics(world, Smoothing::Multisample).Draw();
    EXPECT_EQ(CountGlObjects(), before);
}

}  // namespace
}  // namespace Testing
