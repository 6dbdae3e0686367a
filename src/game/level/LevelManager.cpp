#include "game/level/LevelManager.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"

namespace Game {

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Required("mapPrefab", &LevelManager::mapPrefab)
        .Handler("Load", &LevelManager::Load)
        .Check(&LevelManager::FindProblem);
}

std::string LevelManager::FindProblem() const {
    if (mapPrefab.size() < 2) return "expected at least two maps";
    for (const auto& map : mapPrefab) {
        if (!map->Root().Get<Map>()) return "expected a Map on " + map->AssetPath();
    }
    return {};
}

int LevelManager::GetMapIdx(int level) const {
    const int count = static_cast<int>(mapPrefab.size());
    if (level < count) return level;
    const int cycle = 2 * count / 3;
    return count - cycle + (level - count) % cycle;
}

void LevelManager::CreateMap(int idx) {
    if (currentMap) {
        // It lasts to the end of the frame, in which its enemies must not shoot into the new map.
        currentMap->GetNode().SetActive(false);
        currentMap->GetNode().Destroy();
    }
    currentMap = &Instantiate(mapPrefab.at(idx), &PlayZone::Inst->GetNode()).Require<Map>();
}

}  // namespace Game
