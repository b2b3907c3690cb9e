/*
 * Looks up and advances the player's saved town progress. Step and level changes are saved at once
 * through AreaManager, if there is one.
 */
#include "town/AreasPlayerData.hpp"

#include "town/AreaManager.hpp"

namespace dunmere::town {

void BuildingPlayerData::UpgradeStep() {
    ++stepIndex;
    if (auto* areas = AreaManager::Instance()) areas->SaveData();
}

void BuildingPlayerData::UpgradeLevel() {
    // Level and step change together before the single save: level 2, step 3 becomes level 3, step
    // 0.
    ++level;
    stepIndex = 0;
    if (auto* areas = AreaManager::Instance()) areas->SaveData();
}

BuildingPlayerData* AreaPlayerData::TryGetBuildingData(int buildingId) {
    auto found = buildingDatas.find(buildingId);
    return found == buildingDatas.end() ? nullptr : &found->second;
}

AreaPlayerData* AreasPlayerData::TryToGetAreaPlayerData(int areaId) {
    auto found = areaDatas.find(areaId);
    return found == areaDatas.end() ? nullptr : &found->second;
}

// An area can keep an empty list, so a non-empty map alone proves nothing.
bool AreasPlayerData::HasRunningTask() const {
    for (const auto& [area, ids] : runningTask)
        if (!ids.empty()) return true;
    return false;
}

}  // namespace dunmere::town
