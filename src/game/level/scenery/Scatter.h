// Fills the world round the track by a setting's rules: islands first, then everything that stands or floats.
#pragma once

#include "game/level/scenery/Terrain.h"

namespace Game::Landscape {

class Scatter {
public:
    Scatter(const Course& course, Terrain& terrain, Batches& batches, Random& random);

    // Keeps room for the `Goal` rules, so it comes before the other islands.
    void AddGoalIsland();
    void AddIslands(const IslandRule& rule);
    void Apply(const ScatterRule& rule);

private:
    // One copy of a model, about to be placed.
    struct Piece {
        const KitModel& model;
        Place place;
        float scale;
        Color tint;

        float Radius() const;
        float FootRadius() const;
        Column Room(const Vec3& position) const;
    };

    bool TryIsland(const Disc& top);
    void OnVerges(const ScatterRule& rule, const Stretch& stretch);
    void AlongKerbs(const ScatterRule& rule, const Stretch& stretch);
    void AtBrinks(const ScatterRule& rule, const Stretch& stretch);
    void OverTrack(const ScatterRule& rule, const Stretch& stretch);
    void OnIsland(const ScatterRule& rule, const Disc& island);
    void InTheOpen(const ScatterRule& rule);

    // Points about `spacing` apart, at a distance from the route and level with its nearest part.
    std::vector<Vec3> PointsAround(float spacing, const Interval& distance);
    Piece Choose(const ScatterRule& rule);
    Engine::Quat Heading(const ScatterRule& rule, const Vec3& position);
    bool IsVacant(const Column& room) const;
    void Put(const Piece& piece, const Vec3& position, const Engine::Quat& rotation);

    const Course& course;
    Terrain& terrain;
    Batches& batches;
    Random& random;
    std::vector<Disc> islands;
    std::optional<Disc> goal;
    // The land and the larger pieces.
    std::vector<Column> taken;
};

}  // namespace Game::Landscape
