// The town's look-ahead: what the running tasks and the steps after them will ask for, so that the
// board's material drops and the pool orders' rewards can follow the town.
#include "town/AreaManager.hpp"

#include "town/Building.hpp"
#include "town/BuildingGroup.hpp"
#include "town/AreaAssetStateManager.hpp"

namespace dunmere::town {

namespace {
// The search for the next material gives up after this many levels of one building.
constexpr int MATERIAL_SEARCH_LEVELS = 10;

// The first area with a running building, its list and the building id after its last one.
struct FirstRunning {
    int area = 0;
    int nextBuildingId = 0;
};

std::optional<FirstRunning> FindFirstRunning(const AreasPlayerData& record) {
    for (const auto& [area, ids] : record.runningTask)
        if (!ids.empty()) return FirstRunning{area, ids.back() + 1};
    return std::nullopt;
}

// Visits the steps of a building from a level and step to the end of its last level with steps, while
// visit answers true; false when visit stopped the walk.
bool WalkBuilding(const BaseBuilding& building, int level, int step,
                  const std::function<bool(const UpgradeStepData&)>& visit) {
    for (; level < building.MaxUpgradeLevel(); ++level, step = 0) {
        const UpgradeStepsData* steps = building.GetUpgradeStepsData(level);
        if (!steps) return true;
        for (int i = std::max(step, 0); i < steps->Count(); ++i)
            if (!visit(*steps->Step(i))) return false;
    }
    return true;
}
}  // namespace

std::vector<RequiredMaterialData> AreaManager::GetRunningTaskRequiredMaterials() const {
    std::vector<RequiredMaterialData> out;
    for (const auto& [area, ids] : playerData.runningTask) {
        const Area* a = GetArea(area);
        if (!a) continue;
        for (int id : ids)
            for (const RequiredMaterialData& m : a->GetRemainRequiredMaterialsData(id)) out.push_back(m);
    }
    return out;
}

bool AreaManager::IsNextTasksRequiredMaterials() {
    requiredMaterialsForNextTasks.clear();
    const std::optional<FirstRunning> first = FindFirstRunning(playerData);
    if (!first) return false;
    int area = first->area, id = first->nextBuildingId;
    for (;;) {
        const Area* a = GetArea(area);
        if (!a) return false;
        const BaseBuilding* building = a->GetBuilding(id);
        if (!building) {
            ++area;
            id = 1;
            continue;
        }
        for (int level = 0; level < MATERIAL_SEARCH_LEVELS; ++level) {
            const UpgradeStepsData* steps = building->GetUpgradeStepsData(level);
            if (!steps) break;
            for (const UpgradeStepData& step : steps->upgradeStepCosts) {
                const std::vector<RequiredMaterialData> materials = step.GetRequiredMaterialsData();
                if (materials.empty()) continue;
                requiredMaterialsForNextTasks.push_back(materials.front());
                return true;
            }
            if (level == MATERIAL_SEARCH_LEVELS - 1) return false;
        }
        ++id;
    }
}

void AreaManager::WalkNextSteps(int noOfTasks, const std::function<void(const UpgradeStepData&)>& visit) const {
    const std::optional<FirstRunning> first = FindFirstRunning(playerData);
    if (!first || noOfTasks <= 0) return;
    int counted = 0;
    const auto count = [&](const UpgradeStepData& step) {
        visit(step);
        return ++counted < noOfTasks;
    };
    // The running buildings from where they stand.
    for (const auto& [area, ids] : playerData.runningTask) {
        const Area* a = GetArea(area);
        if (!a) continue;
        for (int id : ids) {
            const BaseBuilding* building = a->GetBuilding(id);
            const BuildingPlayerData* record = building ? building->PlayerData() : nullptr;
            if (!record) continue;
            if (!WalkBuilding(*building, record->level, record->stepIndex, count)) return;
        }
    }
    // Then the buildings after them, each from its first step whatever it has saved.
    int area = first->area, id = first->nextBuildingId;
    while (counted < noOfTasks) {
        const Area* a = GetArea(area);
        if (!a) return;
        if (const BaseBuilding* building = a->GetBuilding(id)) {
            if (!WalkBuilding(*building, 0, 0, count)) return;
            ++id;
            continue;
        }
        if (++area >= AreaAssetStateManager::TotalArea()) return;
        id = 1;
    }
}

int AreaManager::GetNextFewTasksCoinsRequired(int noOfTasks) const {
    int total = 0;
    WalkNextSteps(noOfTasks, [&total](const UpgradeStepData& step) { total += step.FirstCoinCost(); });
    return total;
}

std::vector<RequiredMaterialData> AreaManager::GetNextFewTasksMaterialsRequired(int noOfTasks) const {
    std::vector<RequiredMaterialData> out;
    WalkNextSteps(noOfTasks, [&out](const UpgradeStepData& step) {
        for (const RequiredMaterialData& m : step.GetRequiredMaterialsData()) {
            auto same = std::find_if(out.begin(), out.end(), [&m](const RequiredMaterialData& e) { return e.materialId == m.materialId; });
            if (same != out.end()) same->qty += m.qty;
            else out.push_back(m);
        }
    });
    return out;
}

}  // namespace dunmere::town
