// What a player sees coming: the things on the screen that can be slashed or tapped, each known only a
// reaction time after it came into view.
#pragma once

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/blade/ActionCode.h"

namespace Playtest {

using namespace Engine;

struct Sighting {
    enum class Kind { Enemy, Shot, Prop, ThrowTarget };

    Ref<Collider> collider;
    Kind kind = Kind::Prop;
    // The only stroke that cuts it; `Empty` when any does.
    Game::ActionCode stroke = Game::ActionCode::Empty;
    // Its middle, in the world and relative to the blade's grip, and half its width.
    Vec3 center{};
    Vec3 fromGrip{};
    float radius = 0;
    // How fast it comes nearer, in units per real second.
    float closingSpeed = 0;
    double knownFrom = 0;

    // How far the blade must reach to touch it after so many real seconds.
    float GapAfter(float seconds) const { return glm::length(fromGrip) - radius - closingSpeed * seconds; }
};

// Where a point of the world is on the screen, in pixels.
Vec2 ScreenPointOf(const Vec3& point);
// The way that a stroke along this arrow goes across the screen.
Vec2 DirectionOf(Game::ActionCode stroke);

class Lookout {
public:
    // Call once a frame. Returns what is known and still needs dealing with, the nearest first.
    std::vector<Sighting> Scan(const std::function<float()>& reactionTime);

private:
    std::vector<Sighting> seen;
};

}  // namespace Playtest
