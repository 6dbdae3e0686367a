// The plan of a map's ground: where the track lies, how wide it and the land beside it are, and which
// space must stay empty for the runner and for what the player has to see.
#pragma once

#include "game/level/scenery/Style.h"

#include <array>
#include <span>

namespace Game::Landscape {

inline constexpr float kTrackHalfWidth = 1.3f;
inline constexpr float kKerbWidth = 0.16f;
// The sign of a sideways offset on the left and on the right.
inline constexpr std::array<float, 2> kSides{-1, 1};

struct Passage {
    enum class Kind { Ground, Jump, Swing };

    Kind kind = Kind::Ground;
    std::vector<Vec3> points;
};

struct Disc {
    Vec3 centre{};
    float radius = 0;
};

// A cut across the track.
struct Section {
    Vec3 centre{};
    // One unit to the right of the centre line. It slants and lengthens near a corner, like a mitre.
    Vec3 across{};
    float halfWidth = kTrackHalfWidth;
    // How far the land reaches beyond the left and the right kerb.
    std::array<float, 2> verge{};
    // The track is a bridge from here to the next section.
    bool bridge = false;

    Vec3 Point(float sideways, float lift = 0) const { return centre + across * sideways + Vec3(0, lift, 0); }
    // A point so far outside the paving on side 0 (left) or 1 (right).
    Vec3 Beside(int side, float beyond, float lift = 0) const {
        return Point(kSides[side] * (halfWidth + beyond), lift);
    }
    Vec3 Forward() const { return Engine::Normalized(glm::cross(across, Engine::kUp)); }
};

// Unbroken track, as evenly spaced sections.
struct Stretch {
    std::vector<Section> sections;
    float spacing = 0;
    bool startsAtGap = false;
    bool endsAtGap = false;

    int Last() const { return static_cast<int>(sections.size()) - 1; }
    float Length() const { return spacing * Last(); }
    Section At(float distance) const;
};

// An upright cylinder.
struct Column {
    Vec3 foot{};
    float radius = 0;
    float height = 0;

    bool Overlaps(const Column& other) const;
};

class Course {
public:
    // `route` holds at least one point. A platform that lies on the track widens it into an arena.
    Course(std::span<const Passage> route, std::span<const Disc> platforms, const Style& style,
           Random& random);

    const std::vector<Stretch>& Stretches() const { return stretches; }
    // The free-standing platforms, and the pads between one gap and the next.
    const std::vector<Disc>& Pads() const { return pads; }
    const Engine::Bounds& Extent() const { return extent; }
    float SeaLevel() const { return seaLevel; }

    // Whether something may stand there without being in the way.
    bool IsClear(const Column& column) const;
    // As `IsClear`, for something that rises from the sea to `top`.
    bool IsClearBelow(const Vec3& top, float radius) const;
    // Whether there is nothing but plain track here: no gap, platform or line of sight.
    bool IsQuiet(const Column& column) const;
    // Whether another part of the route runs beneath this point.
    bool PassesOverRoute(const Vec3& point) const;
    // The point of the route that is nearest when seen from above, or the one about `before` units earlier.
    Vec3 NearestOnRoute(const Vec3& point, float before = 0) const;

private:
    void LayTrack(std::span<const Passage> route);
    void AddStretch(std::vector<Vec3> line, float gapBefore, float gapAfter, const Vec3& heading);
    void ReserveGap(const Passage& gap);
    void AddPlatform(const Disc& platform);
    void Widen(const Disc& disc);
    void PlaceBridges(Stretch& stretch, const TrackStyle& style, Random& random) const;
    void SpreadVerge(Stretch& stretch, int side, const Interval& reach, Random& random) const;

    std::vector<Stretch> stretches;
    std::vector<Disc> pads;
    // About a unit apart, over the gaps too.
    std::vector<Vec3> routePoints;
    std::vector<Column> overTrack;
    std::vector<Column> openAir;
    Engine::Bounds extent;
    float seaLevel = 0;
};

}  // namespace Game::Landscape
