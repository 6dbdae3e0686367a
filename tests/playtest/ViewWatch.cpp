/*
 * Measures, frame by frame, how far things in a running level get in the way of the player's
 * camera. `Look` collects the things afresh, puts a cheap bound from boxes before the costly count
 * of covered grid cells, and tests the near plane against boxes and colliders; marks over things
 * are then measured in pixels. Geometry goes from the world to view space, is cut at the near
 * plane and only then divided by depth. The worst values and their captions gather in one
 * `record`, which nothing here resets, so one object serves one play.
 */
#include "playtest/ViewWatch.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/Placement.h"
#include "game/bullet/DirectionBullet.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "game/ui/ScreenMarker.h"
#include "game/ui/Sign.h"
#include "kerfline/utility/MeshTarget.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <functional>

namespace Playtest {

using namespace Engine;

namespace {

// Smaller than this on both sides, a mark is not seen.
constexpr float kLeastSeenPixels = 0.5f;

// A box in its own frame, and that frame's place in the world.
struct Box {
    // The identity when `local` already holds world bounds, as for skinned meshes and colliders.
    Mat4 toWorld;
    Bounds local;
};

// Words are drawn on a flat card of their size, turned to the camera when they face it; faded, they are not
// seen.
std::optional<Box> CardOf(TextMesh& words, const Camera& camera) {
    const Node& node = words.GetNode();
    if (const Game::Sign* sign = node.Get<Game::Sign>(); sign && sign->Shown() <= 0) return {};
    const Vec2 half = words.HalfSize();
    const Quat turn = words.faceCamera ? camera.GetNode().Rotation() : node.Rotation();
    // The card has no depth: words of half size (2, 1) give a box from (-2, -1, 0) to (2, 1, 0).
    // The node's scale still applies when the camera's rotation replaces its own.
    return Box{Compose(node.Position(), turn, node.WorldScale()), {Vec3(-half, 0), Vec3(half, 0)}};
}

std::optional<Box> CardOf(const SpriteRenderer& sprite, const Camera& camera) {
    const Node& node = sprite.GetNode();
    if (sprite.color.a <= 0) return {};
    const Vec2 half = sprite.size / 2.0f;
    const Quat turn = sprite.faceCamera ? camera.GetNode().Rotation() : node.Rotation();
    return Box{Compose(node.Position(), turn, node.WorldScale()), {Vec3(-half, 0), Vec3(half, 0)}};
}

// A flat card, when the renderer draws one.
std::optional<Box> CardOf(Renderer& renderer, const Camera& camera) {
    if (auto* words = dynamic_cast<TextMesh*>(&renderer)) return CardOf(*words, camera);
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) return CardOf(*sprite, camera);
    return {};
}

// A plain mesh keeps its local box with the node's matrix, which stays tight when the node turns;
// other kinds give world bounds under an identity matrix. Cards are settled in their own branch,
// so a faded one adds nothing instead of falling through to its world bounds.
std::vector<Box> MeshBoxesOf(Node& thing, const Camera& camera) {
    std::vector<Box> boxes;
    for (Renderer* renderer : thing.GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || dynamic_cast<const ParticleEffect*>(renderer)) continue;
        if (dynamic_cast<TextMesh*>(renderer) || dynamic_cast<SpriteRenderer*>(renderer)) {
            if (const std::optional<Box> card = CardOf(*renderer, camera)) boxes.push_back(*card);
        } else if (const auto* plain = dynamic_cast<const MeshRenderer*>(renderer)) {
            if (plain->mesh) boxes.push_back({plain->GetNode().LocalToWorld(), plain->mesh->LocalBounds()});
        } else if (const Bounds world = renderer->WorldBounds(); !world.IsEmpty()) {
            boxes.push_back({Mat4(1), world});
        }
    }
    return boxes;
}

struct Extent {
    Vec2 low, high;
};

// In the screen's units, -1 to 1 across; empty when the box lies wholly behind the near plane.
std::optional<Extent> RectOf(const Box& box, const Camera& camera) {
    const Node& eye = camera.GetNode();
    // Into view space, where z is the distance ahead of the camera.
    const Quat toView = Inverse(eye.Rotation());
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = toView * (TransformPoint(box.toWorld, box.local.Corner(i)) - eye.Position());
    const Vec2 halfView = camera.HalfViewSize();
    const float nearest = camera.nearClip;
    // Starts inside out, so the first point added sets both corners; if it is still inside out at
    // the end, no point was added.
    Extent rect{Vec2(kInfinity), Vec2(-kInfinity)};
    const auto add = [&](const Vec3& seen) {
        // `HalfViewSize` is the half extent at distance 1, so multiplying by z gives it at the
        // point's depth. Clamping turns a box wholly off one side into a rectangle of no width:
        // off to the right, low.x and high.x both become 1.
        const Vec2 onScreen = glm::clamp(Vec2(seen) / (halfView * seen.z), -1.0f, 1.0f);
        rect.low = glm::min(rect.low, onScreen);
        rect.high = glm::max(rect.high, onScreen);
    };
    // Relies on corner numbers that differ in one bit sharing an edge. Setting a clear bit visits
    // each of the 12 edges once, and an edge that passes through the near plane adds its crossing
    // point. With the plane at 0.5 and ends at 0.1 and 0.9, that is (0.5 - 0.1) / 0.8, half way
    // along.
    for (int a = 0; a < 8; ++a) {
        if (corners[a].z >= nearest) add(corners[a]);
        for (const int bit : {1, 2, 4}) {
            const int b = a | bit;
            if (b == a || (corners[a].z >= nearest) == (corners[b].z >= nearest)) continue;
            add(glm::mix(corners[a], corners[b], (nearest - corners[a].z) / (corners[b].z - corners[a].z)));
        }
    }
    if (rect.low.x > rect.high.x) return {};
    return rect;
}

// Of a few rectangles, by the grid that their edges make.
float UnionArea(const std::vector<Extent>& rects) {
    // Overlaps count once. Rectangles over x 0 to 1 and 0.5 to 1.5, both y 0 to 1, are cut at 0,
    // 0.5, 1 and 1.5; three covered cells of 0.5 make 1.5, not 2. The work grows with the cube of
    // the number of rectangles.
    std::vector<float> xs, ys;
    for (const Extent& rect : rects) {
        xs.insert(xs.end(), {rect.low.x, rect.high.x});
        ys.insert(ys.end(), {rect.low.y, rect.high.y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float area = 0;
    // Adding 1 to the index, not taking 1 from the unsigned size, keeps an empty list from
    // wrapping round. Equal edges make cells of no width, which add nothing.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // No edge runs through the inside of a cell, so its middle answers for the whole of
            // it.
            const Vec2 middle((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            const bool covered = std::ranges::any_of(rects, [&](const Extent& rect) {
                return glm::all(glm::greaterThan(middle, rect.low)) &&
                       glm::all(glm::lessThan(middle, rect.high));
            });
            if (covered) area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        }
    }
    return area;
}

// Whether a flat polygon meets the box, by cutting it down to the box's slabs one side at a time.
bool Meets(std::vector<Vec3> polygon, const Box& box) {
    // In the box's own frame its sides lie square to the axes, however the box is turned in the
    // world.
    const Mat4 toBox = glm::inverse(box.toWorld);
    for (Vec3& corner : polygon) corner = TransformPoint(toBox, corner);
    for (int axis = 0; axis < 3 && !polygon.empty(); ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const float limit = side < 0 ? box.local.min[axis] : box.local.max[axis];
            // A point exactly on a side counts as inside, so touching is meeting. A card, whose
            // two z limits are equal, could not be met otherwise.
            const auto inside = [&](const Vec3& point) { return side * (point[axis] - limit) <= 0; };
            std::vector<Vec3> kept;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Vec3& a = polygon[i];
                const Vec3& b = polygon[(i + 1) % polygon.size()];
                if (inside(a)) kept.push_back(a);
                // The two ends lie on different sides of the limit, so the divisor is not zero.
                // From 0 to 4 with the limit at 1, the new corner is a quarter of the way along.
                if (inside(a) != inside(b))
                    kept.push_back(glm::mix(a, b, (limit - a[axis]) / (b[axis] - a[axis])));
            }
            polygon = std::move(kept);
            if (polygon.empty()) return false;
        }
    }
    return !polygon.empty();
}

// The corners go round the rectangle in order, since `Meets` takes neighbours in the list as the
// ends of an edge.
std::vector<Vec3> NearPlaneOf(const Camera& camera) {
    const Node& eye = camera.GetNode();
    const Vec2 half = camera.HalfViewSize() * camera.nearClip;
    std::vector<Vec3> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        corners.push_back(eye.Position() + eye.Rotation() * Vec3(corner * half, camera.nearClip));
    return corners;
}

// The things in the level that the view should never be lost to.
std::vector<Node*> ThingsInTheLevel() {
    std::vector<Node*> things;
    Node& map = Game::LevelManager::Inst->currentMap->GetNode();
    for (Node* part : map.Children()) {
        if (part->name == "Background" || !part->IsActive()) continue;
        if (part->name == "Route" || part->name == "Enemies" || part->name == "Props") {
            for (Node* thing : part->Children()) {
                if (thing->IsActive()) things.push_back(thing);
            }
        } else {
            // A shot.
            things.push_back(part);
        }
    }
    // Effects are kept with the pieces.
    for (Node* piece : Game::PlayZone::Inst->meshPool->Children()) {
        if (piece->IsActive() && piece->GetInChildren<Kerfline::MeshTarget>()) things.push_back(piece);
    }
    return things;
}

// The cells of a grid over the screen whose middles the thing's triangles cover, as a share of all of them.
class Coverage {
public:
    // With 1296 cells a share moves in steps of about 0.0008, and something too thin to cover any
    // cell's middle counts as 0.
    static constexpr int kColumns = 27;
    static constexpr int kRows = 48;

    explicit Coverage(const Camera& camera)
        : toView(Inverse(camera.GetNode().Rotation())),
          eye(camera.GetNode().Position()),
          halfView(camera.HalfViewSize()),
          nearest(camera.nearClip) {}

    // Cutting has to come before the division by depth: a corner at z 0 has no place on the
    // screen, and one behind the camera would land mirrored. One corner in front leaves a
    // triangle, two leave a quadrilateral, and none leaves nothing.
    void Add(const Vec3& a, const Vec3& b, const Vec3& c) {
        // What lies behind the near plane is cut off there.
        std::vector<Vec3> polygon;
        const std::array<Vec3, 3> corners{ToView(a), ToView(b), ToView(c)};
        for (int i = 0; i < 3; ++i) {
            const Vec3& from = corners[i];
            const Vec3& to = corners[(i + 1) % 3];
            if (from.z >= nearest) polygon.push_back(from);
            if ((from.z >= nearest) != (to.z >= nearest))
                polygon.push_back(glm::mix(from, to, (nearest - from.z) / (to.z - from.z)));
        }
        std::vector<Vec2> flat;
        for (const Vec3& point : polygon) flat.push_back(Vec2(point) / (halfView * point.z));
        // What is left is convex, so a fan from its first corner fills it.
        for (size_t i = 1; i + 1 < flat.size(); ++i) Fill(flat[0], flat[i], flat[i + 1]);
    }

    // A cell counts once however many triangles cover it. Nothing is tested for depth, so parts
    // hidden behind other things count too.
    float Share() const { return static_cast<float>(std::ranges::count(cells, true)) / (kColumns * kRows); }

private:
    Vec3 ToView(const Vec3& world) const { return toView * (world - eye); }

    void Fill(Vec2 a, Vec2 b, Vec2 c) {
        // The middle of the screen, (0, 0), becomes (13.5, 24).
        const auto toCells = [](const Vec2& onScreen) {
            return (onScreen + 1.0f) / 2.0f * Vec2(kColumns, kRows);
        };
        a = toCells(a), b = toCells(b), c = toCells(c);
        const auto edge = [](const Vec2& from, const Vec2& to, const Vec2& point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        // Twice the signed area. Its sign tells which way round the corners go, and the tests
        // below multiply by that sign so that either winding is filled.
        const float area = edge(a, b, c);
        if (area == 0) return;
        // Cutting the limits to the grid keeps the cell index in range. Corners from 3.2 to 5.7
        // across give columns 3 to 5, and a triangle wholly past an edge gives none.
        const Vec2 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0));
        const Vec2 high = glm::min(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(kColumns, kRows));
        for (auto row = static_cast<int>(low.y); row < static_cast<int>(high.y); ++row) {
            for (auto column = static_cast<int>(low.x); column < static_cast<int>(high.x); ++column) {
                const Vec2 middle(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
                const float sign = area > 0 ? 1.0f : -1.0f;
                // The edges are inclusive, so a middle on the seam between two triangles is not
                // missed; marking it twice does no harm.
                if (sign * edge(a, b, middle) >= 0 && sign * edge(b, c, middle) >= 0 &&
                    sign * edge(c, a, middle) >= 0)
                    cells[static_cast<size_t>(row * kColumns + column)] = true;
            }
        }
    }

    Quat toView;
    Vec3 eye;
    Vec2 halfView;
    float nearest;
    // Parentheses give a count of false cells; braces would be read as a list of elements.
    std::vector<bool> cells = std::vector<bool>(kColumns * kRows);
};

// Vertices are moved to the world once and then shared by the triangles that use them. The caller
// supplies the transform because plain and baked meshes are placed differently.
void AddTriangles(Coverage& coverage, const MeshData& mesh, const std::function<Vec3(const Vec3&)>& toWorld) {
    std::vector<Vec3> world;
    world.reserve(mesh.positions.size());
    for (const Vec3& position : mesh.positions) world.push_back(toWorld(position));
    for (const std::vector<std::uint32_t>& indices : mesh.submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            coverage.Add(world[indices[i]], world[indices[i + 1]], world[indices[i + 2]]);
    }
}

void AddBox(Coverage& coverage, const Box& box) {
    // Each face lists its corners round its edge, one bit changing at a time, so the two triangles
    // below split it along a diagonal. The windings differ, which `Coverage` accepts. For a card,
    // two faces coincide and the other four shrink to lines.
    static constexpr std::array<std::array<int, 4>, 6> kFaces{
        {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};
    for (const auto& face : kFaces) {
        const auto at = [&](int corner) {
            return TransformPoint(box.toWorld, box.local.Corner(face[corner]));
        };
        coverage.Add(at(0), at(1), at(2));
        coverage.Add(at(0), at(2), at(3));
    }
}

}  // namespace

float ViewWatch::RectShareOf(const Bounds& world, const Camera& camera) {
    const std::optional<Extent> rect = RectOf({Mat4(1), world}, camera);
    if (!rect) return 0;
    const Vec2 size = rect->high - rect->low;
    // The screen is 2 by 2 in these units, so its whole area is 4.
    return size.x > 0 && size.y > 0 ? size.x * size.y / 4 : 0;
}

float ViewWatch::BoxShareOf(Node& thing, const Camera& camera) {
    std::vector<Extent> rects;
    for (const Box& box : MeshBoxesOf(thing, camera)) {
        if (const std::optional<Extent> rect = RectOf(box, camera)) rects.push_back(*rect);
    }
    return UnionArea(rects) / 4;
}

float ViewWatch::ShareOf(Node& thing, const Camera& camera) {
    Coverage coverage(camera);
    for (Renderer* renderer : thing.GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || dynamic_cast<const ParticleEffect*>(renderer)) continue;
        if (const auto* plain = dynamic_cast<const MeshRenderer*>(renderer); plain && plain->mesh) {
            const Mat4 toWorld = plain->GetNode().LocalToWorld();
            AddTriangles(coverage, *plain->mesh,
                         [&](const Vec3& point) { return TransformPoint(toWorld, point); });
        } else if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
                   skin && skin->mesh) {
            const Node& node = skin->GetNode();
            // The bake supplies the vertices of the current pose, and the index lists come from
            // the shared mesh. The points are placed by rotation and position alone, unlike a
            // plain mesh's full matrix.
            MeshData posed = skin->Bake();
            posed.submeshes = skin->mesh->submeshes;
            AddTriangles(coverage, posed,
                         [&](const Vec3& point) { return node.Position() + node.Rotation() * point; });
        } else if (dynamic_cast<TextMesh*>(renderer) || dynamic_cast<SpriteRenderer*>(renderer)) {
            if (const std::optional<Box> card = CardOf(*renderer, camera)) AddBox(coverage, *card);
        } else if (const Bounds world = renderer->WorldBounds(); !world.IsEmpty()) {
            AddBox(coverage, {Mat4(1), world});
        }
    }
    return coverage.Share();
}

bool ViewWatch::IsAround(Node& thing, const Camera& camera) {
    const std::vector<Vec3> nearPlane = NearPlaneOf(camera);
    std::vector<Box> boxes = MeshBoxesOf(thing, camera);
    for (const Collider* collider : thing.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) boxes.push_back({Mat4(1), collider->WorldBounds()});
    }
    // A near plane wholly inside a box counts as well, because the cuts then remove nothing.
    return std::ranges::any_of(boxes, [&](const Box& box) { return Meets(nearPlane, box); });
}

void ViewWatch::Look(int frame) {
    // Without a level or a working camera the record stays as it was.
    if (!Game::PlayZone::Inst || !Game::LevelManager::Inst || !Game::LevelManager::Inst->currentMap) return;
    const Camera* camera = Game::Player().camera.Get();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    for (Node* thing : ThingsInTheLevel()) {
        // The boxes cover no less than the triangles in them, so a thing whose boxes cover less needs no
        // closer look.
        if (BoxShareOf(*thing, *camera) > record.mostShare) {
            // The bar is the largest share so far, so it spares more things the baking and filling
            // as it rises. With the record at 0.2, boxes covering 0.3 and triangles covering 0.15,
            // the thing is counted in full and the record stays.
            if (const float share = ShareOf(*thing, *camera); share > record.mostShare) {
                record.mostShare = share;
                record.mostWhat = fmt::format("{} at frame {}", thing->name, frame);
            }
        }
        // Counts per thing, so two things round the camera in one frame add 2. The caption is
        // written while the old count is still 0.
        if (IsAround(*thing, *camera) && record.nearPlaneInside++ == 0)
            record.firstInside = fmt::format("{} at frame {}", thing->name, frame);
    }
    LookAtMarks(frame, *camera);
}

void ViewWatch::LookAtMarks(int frame, const Camera& camera) {
    std::vector<Node*> marks;
    Node& map = Game::LevelManager::Inst->currentMap->GetNode();
    for (Game::ScreenMarker* mark : map.GetAllInChildren<Game::ScreenMarker>())
        marks.push_back(&mark->GetNode());
    for (Game::DirectionBullet* shot : map.GetAllInChildren<Game::DirectionBullet>())
        marks.push_back(shot->arrow.Get());
    if (marks.empty()) return;
    const Screen& screen = World::Current().GetScreen();
    const Engine::Rect safe = screen.SafeArea();
    // Stays empty without a game layer, and then no mark can be over a widget.
    std::vector<Game::GameLayer::Area> widgets;
    if (Game::GameManager::Inst && Game::GameManager::Inst->gameLayer)
        widgets = Game::GameManager::Inst->gameLayer->ShownAreas();
    for (Node* mark : marks) {
        const std::optional<Engine::Rect> rect = Game::ScreenMarker::ScreenRectOf(*mark, camera);
        // What has shrunk away draws nothing.
        if (!rect || glm::all(glm::lessThan(rect->Size(), Vec2(kLeastSeenPixels)))) continue;
        // Nor does one wholly off the screen, with the thing that it marks.
        if (rect->max.x <= 0 || rect->max.y <= 0 || rect->min.x >= screen.Size().x ||
            rect->min.y >= screen.Size().y)
            continue;
        const std::string what =
            fmt::format("{} of {} at frame {}, x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", mark->name,
                        mark->Parent()->name, frame, rect->min.x, rect->max.x, rect->min.y, rect->max.y);
        const float size = std::max(rect->Size().x, rect->Size().y) / screen.PhoneWidth();
        if (size > record.largestMark) {
            record.largestMark = size;
            record.largestMarkWhat = what;
        }
        // The space left on each axis to the nearer edge, negative once the mark reaches out. In a
        // safe area from 0 to 1000, a mark from 10 to 60 has min(10, 940) = 10, and one from -5 to
        // 45 has -5.
        const Vec2 room = glm::min(rect->min - safe.min, safe.max - rect->max);
        if (std::min(room.x, room.y) < record.leastMarkRoom) {
            record.leastMarkRoom = std::min(room.x, room.y);
            record.leastMarkRoomWhat = what;
        }
        const bool off = std::min(room.x, room.y) < 0;
        const bool over = std::ranges::any_of(
            widgets, [&](const Game::GameLayer::Area& area) { return Engine::Overlap(*rect, area.rect); });
        // Has to run before the counts go up, since a sum of 0 is how it knows the first fault. A
        // mark both off and over adds to both counts but is described as over a widget.
        if ((off || over) && record.markOffScreen + record.markOverWidget == 0)
            record.firstMarkFault = fmt::format("{}{}", what, over ? ", over a widget" : ", off the screen");
        record.markOffScreen += off;
        record.markOverWidget += over;
    }
}

}  // namespace Playtest
