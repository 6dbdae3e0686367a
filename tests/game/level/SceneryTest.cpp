/*
 * Builds maps with generated scenery from YAML and checks them against the legs of their route.
 * Points are sampled along each leg and tested in two independent ways: a grid of the drawn
 * triangles tells what is seen above or below a point, and a physics ray tells what can be stood
 * on. Runs need ground at their height and headroom, while gaps need neither surface nor collider.
 * Further tests cover platforms, repeatability by seed, and triangles and draw calls per frame.
 * Maps built in a loop are destroyed before the next, as colliders and meshes left behind would be
 * counted again.
 */
#include "engine/content/Registry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Register.h"
#include "game/level/Map.h"
#include "support/DrawingWorld.h"

#include <fmt/format.h>

#include <map>

namespace Game {
namespace {

const char* const kSettings[] = {"meadow", "canyon", "snow", "candy", "citadel"};

// Bends, a climb and a drop, two jumps with a pad between, a swing, a dash and a sharp corner.
constexpr const char* kWindingRoute = R"(
      - components:
          CheckPoint: {type: Spline}
          SplinePath: {points: [[0, 0, 0], [0, 0, 12], [4, 1, 26], [2, 1.5, 38], [2, 1.5, 44]]}
      - {position: [2, 1, 49], components: {CheckPoint: {type: Jump}}}
      - {position: [3, 0.5, 54], components: {CheckPoint: {type: Jump}}}
      - components:
          CheckPoint: {type: Spline}
          SplinePath: {points: [[3, 0.5, 54], [3, 0.5, 62], [8, -1, 72], [18, -1, 78]]}
      - position: [28, 0, 82]
        components: {SwingCheckPoint: {type: Swing, hookObjectPrefab: hook, connectPoint: .}}
      - {position: [38, 0, 86], components: {CheckPoint: {type: Dash}}}
      - {position: [34, 0, 106], components: {CheckPoint: {type: Move}}})";

// Climbs round a loop and crosses above its own start.
constexpr const char* kLoopingRoute = R"(
      - components:
          CheckPoint: {type: Spline}
          SplinePath: {points: [[0, 0, 0], [0, 0, 22], [8, 1, 32], [16, 3, 22], [8, 5, 12], [-16, 5, 12]]})";

// Dashes and moves are not gaps: they need track under them just as runs do.
bool IsGap(const Leg& leg) {
    return leg.type == CheckPointType::Jump || leg.type == CheckPointType::Swing;
}

// Points along a leg, on its centre line and where enemies may stand beside it.
std::vector<Vec3> PointsOn(const Leg& leg, float margin) {
    std::vector<Vec3> points;
    // The margin is left out at both ends. A leg of length 5 with a margin of 1.5 is sampled at
    // 1.5, 2.2 and 2.9, which gives nine points; one shorter than twice its margin gives none.
    for (float distance = margin; distance <= leg.Length() - margin; distance += 0.7f) {
        const Ray at = leg.At(distance);
        // Works for any leg that isn't vertical; straight up or down, the cross product would be
        // zero and have no direction.
        const Vec3 right = Normalized(glm::cross(kUp, at.direction));
        for (float sideways : {-1.0f, 0.013f, 1.0f}) points.push_back(at.origin + right * sideways);
    }
    return points;
}

// Finds the drawn surfaces above and below a point.
class Plumb {
public:
    explicit Plumb(Node& map) {
        for (const MeshRenderer* renderer : map.Find("**/Scenery")->GetAll<MeshRenderer>()) {
            const Mesh& mesh = *renderer->mesh;
            // Takes only the first submesh of each mesh, three indices to a triangle.
            const std::vector<uint32_t>& indices = mesh.submeshes[0];
            if (mesh.TriangleCount() == 2) continue;  // the sea
            for (size_t i = 0; i < indices.size(); i += 3) {
                Add({mesh.positions[indices[i]], mesh.positions[indices[i + 1]],
                     mesh.positions[indices[i + 2]]});
            }
        }
    }

    // Whether there is one between these heights, measured from the point.
    bool Finds(const Vec3& point, float from, float to) {
        // One cell is enough, because a triangle is stored in every cell that it may reach.
        // Looking up an empty cell adds it to the map, which is why this method isn't const.
        for (const auto& [a, b, c] : cells[{Cell(point.x), Cell(point.z)}]) {
            // Seen from above, each weight is twice the signed area opposite a corner. Dividing by
            // their sum cancels the sign, so either winding works. For a = (0, 0, 0), b = (4, 0,
            // 0), c = (0, 4, 4) and the point (1, 0, 1), the weights -8, -4, -4 become shares 0.5,
            // 0.25, 0.25, and the height is 0.25 * 4 = 1.
            const Vec3 weights{glm::cross(b - point, c - point).y, glm::cross(c - point, a - point).y,
                               glm::cross(a - point, b - point).y};
            const Vec3 shares = weights / (weights.x + weights.y + weights.z);
            const float height = glm::dot(shares, Vec3(a.y, b.y, c.y)) - point.y;
            // A negative share means that the point lies outside. A vertical triangle has no area
            // from above; its shares come out infinite or not a number, and it is passed over.
            if (std::min({shares.x, shares.y, shares.z}) >= 0 && height > from && height < to) return true;
        }
        return false;
    }

private:
    using Triangle = std::array<Vec3, 3>;

    // Rounds down and not towards zero, so cells are three units wide on both sides of it: 1 is in
    // cell 0 and -1 in cell -1.
    static int Cell(float coordinate) { return static_cast<int>(std::floor(coordinate / 3)); }

    void Add(const Triangle& corners) {
        // Uses the bounding box in x and z, so a slanted triangle may also be put in cells that it
        // doesn't touch. That costs time but can't change an answer.
        const auto [left, right] = std::minmax({Cell(corners[0].x), Cell(corners[1].x), Cell(corners[2].x)});
        const auto [near, far] = std::minmax({Cell(corners[0].z), Cell(corners[1].z), Cell(corners[2].z)});
        for (int x = left; x <= right; ++x) {
            for (int z = near; z <= far; ++z) cells[{x, z}].push_back(corners);
        }
    }

    std::map<std::pair<int, int>, std::vector<Triangle>> cells;
};

template <class Fixture>
class WithScenery : public Fixture {
protected:
    // The winding route names hook as its prefab, so this content has to exist before a map is
    // built. The base class depends on the template parameter, hence this-> before its members.
    WithScenery() {
        RegisterGame(this->world.GetRegistry());
        this->extraContent.Write("hook.yaml", "components: {HookObject: {anchor: .}}");
    }

    Node& BuildMap(const char* setting, int seed, const char* route, const char* enemies = "[]") {
        // Doubled braces come out as single ones. The route and enemies are arguments, so their
        // own braces stay as written, but the route's lines must be indented to fit under
        // children.
        return this->Build(fmt::format(R"(
components:
  Map: {{checkPoint: ./Route, listEnemy: ./Enemies}}
  Scenery: {{setting: config/settings/{}, seed: {}}}
children:
  Enemies: {{children: {}}}
  Route:
    children:{})",
                                       setting, seed, enemies, route));
    }
};

using SceneryTest = WithScenery<Testing::TestWorld>;
using SceneryDrawing = WithScenery<Testing::DrawingWorld>;

std::optional<RaycastHit> GroundUnder(const Vec3& point) {
    // Starts one unit above the point and reaches two below it.
    return Physics::Raycast({point + kUp, -kUp}, 3);
}

std::string Text(const Vec3& point) {
    return fmt::format("at {:.2f}, {:.2f}, {:.2f}", point.x, point.y, point.z);
}

TEST_F(SceneryTest, TrackLiesUnderEveryRunAndNothingStandsOnItOrInAGap) {
    int seed = 0;
    for (const char* setting : kSettings) {
        for (const char* route : {kWindingRoute, kLoopingRoute}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", setting, ++seed));
            Node& map = BuildMap(setting, seed, route);
            Plumb plumb(map);
            for (const Leg& leg : map.Require<Map>().Legs()) {
                // Gaps are sampled from 1.5 units in, since the ground on either side may reach a
                // little past the take-off and the landing.
                for (const Vec3& point : PointsOn(leg, IsGap(leg) ? 1.5f : 0)) {
                    const auto hit = GroundUnder(point);
                    if (IsGap(leg)) {
                        // Covers the space from 2.5 below the flight line to 4 above it, both for
                        // what is drawn and, on the next line, for what can be hit.
                        ASSERT_FALSE(plumb.Finds(point, -2.5f, 4)) << Text(point);
                        ASSERT_FALSE(hit) << Text(point);
                        continue;
                    }
                    // The track must be drawn within 0.1 of the leg, with nothing from there up to
                    // 2.2 above it. The collider has to agree with the drawn height.
                    ASSERT_TRUE(plumb.Finds(point, -0.1f, 0.1f)) << Text(point);
                    ASSERT_FALSE(plumb.Finds(point, 0.1f, 2.2f)) << Text(point);
                    ASSERT_TRUE(hit) << Text(point);
                    ASSERT_NEAR(hit->point.y, point.y, 0.1f) << Text(point);
                    ASSERT_EQ(hit->collider->GetNode().tag, "Ground");
                }
            }
            map.DestroyNow();
        }
    }
}

TEST_F(SceneryTest, PlazasPadsAndPlatformsHaveGroundAndPlatformsCanBeSeen) {
    Node& map = BuildMap("meadow", 1, kWindingRoute, R"([
        {position: [-4.5, 0.5, 14], components: {Platform: {}}},
        {position: [36, 0, 96], components: {Platform: {radius: 3}}}])");
    Plumb plumb(map);
    const Vec3 shooter{-4.5f, 0.5f, 14};
    // These points lie off the sampled lines: 3.5 behind the start, on the pad between the jumps,
    // about 2.45 from the centre of the platform of radius 3, and nearly 6 past the route's end.
    const Vec3 behindStart{0.1f, 0, -3.5f}, pad{2.1f, 1, 49.2f}, arenaEdge{38.4f, 0, 96.5f},
        pastEnd{32.9f, 0, 111.8f};
    for (const Vec3& point : {behindStart, pad, shooter + 0.1f * kRight, arenaEdge, pastEnd}) {
        EXPECT_TRUE(plumb.Finds(point, -0.035f, 0.03f)) << Text(point);
        EXPECT_TRUE(GroundUnder(point)) << Text(point);
    }
    // Walks the sight lines from the first straight stretch to the shooter. Scenery between 0.6
    // and 1.2 above the line would hide one from the other.
    for (float z = 5; z <= 12; ++z) {
        for (float share = 0; share < 1; share += 0.05f) {
            const Vec3 point = Lerp(Vec3(0, 0, z), shooter, share);
            EXPECT_FALSE(plumb.Finds(point, 0.6f, 1.2f)) << Text(point);
        }
    }
}

TEST_F(SceneryTest, OnlyItsOwnSeedArrangesIt) {
    auto vertices = [&](int seed) {
        std::vector<Vec3> all;
        for (const auto* renderer : BuildMap("snow", seed, kLoopingRoute).GetAllInChildren<MeshRenderer>()) {
            all.insert(all.end(), renderer->mesh->positions.begin(), renderer->mesh->positions.end());
        }
        return all;
    };
    // A copy, taken before anything is built. If scenery drew even one number from the world's
    // generator, the two would differ in the last check.
    Random untouched = world.GetRandom();
    const std::vector<Vec3> first = vertices(1);
    // Compares the vertices exactly, as the same seed must repeat the same arithmetic.
    EXPECT_TRUE(vertices(1) == first);
    EXPECT_FALSE(vertices(2) == first);
    EXPECT_EQ(world.GetRandom().Next(), untouched.Next());
}

TEST_F(SceneryDrawing, EverySettingKeepsToItsShareOfTheFrame) {
    Node& eye = Node::Create("Eye");
    eye.Add<Camera>();
    for (const char* setting : kSettings) {
        Node& map = BuildMap(setting, 3, kWindingRoute);
        for (const Leg& leg : map.Require<Map>().Legs()) {
            const Ray at = leg.At(0);
            // Views each leg from its start, 0.75 above the track and looking along it, so the
            // limits apply to what a runner would see there.
            eye.SetPosition(at.origin + kUp * 0.75f);
            eye.SetRotation(LookRotation(at.direction));
            Step();
            Draw();
            EXPECT_LE(graphics.Stats().triangles, 30000) << setting << " " << Text(at.origin);
            EXPECT_LE(graphics.Stats().drawCalls, 50) << setting << " " << Text(at.origin);
        }
        map.DestroyNow();
    }
}

}  // namespace
}  // namespace Game
