// The town's saved record inside PlayerData ("areasPlayerData"): the running tasks per area and, per area,
// whether it is complete and the level and next step of every building whose group has opened.
#pragma once

#include <vector>

#include "platform/JsonRecord.hpp"

namespace dunmere::town {

struct BuildingPlayerData {
    int buildingId = 0;
    int level = 0;      // index of the level the building shows
    int stepIndex = 0;  // index of the next unpaid step of that level
    bool operator==(const BuildingPlayerData&) const = default;

    // Each advances the record and saves the player data.
    void UpgradeStep();
    void UpgradeLevel();
};
DUNMERE_RECORD(BuildingPlayerData, buildingId, level, stepIndex)

struct AreaPlayerData {
    bool isAreaCompleted = false;
    platform::OrderedMap<int, BuildingPlayerData> buildingDatas;
    bool operator==(const AreaPlayerData&) const = default;

    BuildingPlayerData* TryGetBuildingData(int buildingId);
};
DUNMERE_RECORD(AreaPlayerData, isAreaCompleted, buildingDatas)

struct AreasPlayerData {
    platform::OrderedMap<int, std::vector<int>> runningTask;
    platform::OrderedMap<int, AreaPlayerData> areaDatas;
    bool operator==(const AreasPlayerData&) const = default;

    // Replaces an existing entry or adds one.
    void AddAreaPlayerData(int areaId, AreaPlayerData record) { areaDatas[areaId] = std::move(record); }
    AreaPlayerData* TryToGetAreaPlayerData(int areaId);
    // Whether any building runs a task; an area whose list is empty runs none.
    bool HasRunningTask() const;
};
DUNMERE_RECORD(AreasPlayerData, runningTask, areaDatas)

}  // namespace dunmere::town
