#include "game/level/LevelManager.h"

#include <limits>

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/obstacle/SwordGift.h"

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

std::map<int, int> LevelManager::LevelsFindingBlades(int fromLevel) const {
    std::map<int, int> found;
    // Within as many levels as there are maps, every map that comes again has come.
    const int count = static_cast<int>(mapPrefab.size());
    // A saved level may be anything up to the largest number.
    const int from = std::clamp(fromLevel, 0, std::numeric_limits<int>::max() - count);
    for (int level = from; level < from + count; ++level) {
        const std::shared_ptr<Prefab>& map = mapPrefab[GetMapIdx(level)];
        if (!map) continue;
        for (const SwordGift* gift : map->Root().GetAllInChildren<SwordGift>(Search::All))
            found.try_emplace(gift->swordID, level);
    }
    return found;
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
