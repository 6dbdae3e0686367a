// Keeps the list of maps, decides which one a level plays, and builds it.
#pragma once

#include "game/Prelude.h"

#include <map>

namespace Game {

class Map;

class LevelManager : public Component {
public:
    static void Describe(Schema<LevelManager>& schema);

    // Levels beyond the list cycle over its last two thirds.
    int GetMapIdx(int level) const;
    // For each blade that lies on the route of a map, the first level from `fromLevel` on that plays that
    // map.
    std::map<int, int> LevelsFindingBlades(int fromLevel) const;
    // Replaces the current map by a fresh copy.
    void CreateMap(int idx);
    void Load(int level) { CreateMap(GetMapIdx(level)); }

    static inline Ref<LevelManager> Inst;

    std::vector<std::shared_ptr<Prefab>> mapPrefab;
    Ref<Map> currentMap;

private:
    void OnCreate() override { Inst = this; }
    std::string FindProblem() const;
};

}  // namespace Game
