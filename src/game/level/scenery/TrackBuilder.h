// Makes what the runner and the enemies stand on: paving, kerbs, bridges, fences and round pads.
#pragma once

#include "game/level/scenery/Terrain.h"

namespace Game::Landscape {

class TrackBuilder {
public:
    TrackBuilder(const TrackStyle& style, const Course& course, Terrain& terrain, Batches& batches,
                 Random& random)
        : style(style), course(course), terrain(terrain), batches(batches), random(random) {}

    void AddStretch(const Stretch& stretch);
    void AddPad(const Disc& pad);

private:
    // Clockwise from above, starting at the near left.
    using Plot = std::array<Vec3, 4>;

    void Pave(const Stretch& stretch, float from, float to, const PavingStyle& paving);
    void PaveRow(const Section& near, const Section& far, int row, const PavingStyle& paving);
    void AddStone(const Plot& plot, const Color& color, const PavingStyle& paving);
    void AddBed(const Stretch& stretch, int index);
    void AddKerbs(const Stretch& stretch, int index);
    void AddFence(const Stretch& stretch, int side);
    void AddBarrier(const Section& end);
    void AddRail(const Vec3& from, const Vec3& to);
    void AddPiers(std::span<const Section> bridge);

    const TrackStyle& style;
    const Course& course;
    Terrain& terrain;
    Batches& batches;
    Random& random;
};

}  // namespace Game::Landscape
