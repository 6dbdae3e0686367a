// Makes the land: the ground beside the track, the islands, and the cliffs on which they stand in the sea.
#pragma once

#include "game/level/scenery/Batches.h"
#include "game/level/scenery/Course.h"

namespace Game::Landscape {

// The ground lies this far below the top of the paving.
inline constexpr float kGroundDrop = 0.04f;

class Terrain {
public:
    Terrain(const LandStyle& style, float seaLevel, Batches& batches, Random& random)
        : style(style), seaLevel(seaLevel), batches(batches), random(random) {}

    // The land on both sides of these sections, and the rock beneath them.
    void AddBank(std::span<const Section> sections);
    // Its flat top covers the disc.
    void AddIsland(const Disc& top);

private:
    // An outline runs clockwise when seen from above.
    using Outline = std::vector<Vec3>;

    Corner Ground(const Vec3& point, float brightness = 1) const;
    void AddLip(const Outline& outline);
    void AddCliff(const Outline& outline, float flare);

    const LandStyle& style;
    const float seaLevel;
    Batches& batches;
    Random& random;
};

}  // namespace Game::Landscape
