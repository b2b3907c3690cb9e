// AreaManager runs the town: it loads every area at start-up and gives each its saved record, keeps the
// running tasks (per area, the buildings with an open step), shows their task icons, opens groups when
// the player level reaches them and presents them in the unlock sequence, and sends the camera to the
// task to do next. It also tells the board and the orders what the coming town steps will need.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"
#include "town/AreasPlayerData.hpp"
#include "town/RequiredMaterialData.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}

namespace dunmere::town {

class Area;
class BaseBuilding;
class BaseBuildingGroup;
class CameraManager;

class AreaManager : public frame::SerializedManager<AreaManager> {
public:
    AreaManager();

    // --- Designer data ---
    std::map<int, std::string> taskIcons;            // icon id -> sprite
    std::map<int, std::vector<int>> defaultTask;     // a new player's running tasks

    // --- State ---
    AreasPlayerData playerData;
    std::vector<engine::Ref<Area>> areas;            // in the order their loads completed
    std::vector<engine::Ref<BaseBuildingGroup>> recentlyUnlockedGroups;
    int loadedArea = 1;
    bool isLevelUp = false;
    bool canShowTaskIcons = false;
    int areaId = 0, buildingId = 0;
    std::vector<std::pair<std::string, std::function<void()>>> onUnlockSequenceEnd;  // by key
    std::vector<RequiredMaterialData> requiredMaterialsForNextTasks;
    // Areas whose content could not be loaded; start-up shows the retry view for them.
    int failedAreas = 0;

    // --- Hooks for the town's story and animations ---
    // After a step is paid: the building, the level it was paid in and the step's index.
    engine::Event<BaseBuilding*, int, int> onStepPaid;
    // After a building moved to a new level: the building and that level.
    engine::Event<BaseBuilding*, int> onBuildingUpgraded;

    // --- Loading ---
    // Where areas are made; the town scene's root when it exists, else this manager's object.
    engine::GameObject* AreaParent();
    void InitializeArea(Area& area);
    void LoadAreaAssets();
    void LoadData();

    // --- Running tasks ---
    void SaveData();
    void OnBuildingTaskUnlock(int areaId, int buildingId);
    void OnBuildingMax(int areaId, int buildingId);
    void OnMaxBuildingLoad(int areaId, int buildingId);
    void MarkAreaComplete(int areaId);
    // The building is in its area's running tasks.
    bool IsRunning(int areaId, int buildingId) const;
    void RegisterOnGroupUnlocked(BaseBuildingGroup* group);
    bool CanPlayAreaUnlockSequence() const { return isLevelUp && !recentlyUnlockedGroups.empty(); }
    void RegisterOnUnlockSequenceEnd(const std::string& key, std::function<void()> action);
    void UnregisterOnUnlockSequenceEnd(const std::string& key);

    // --- Queries and views ---
    Area* GetArea(int areaId) const;
    BaseBuilding* GetBuilding(int areaId, int buildingId) const;
    void ShowTaskIcons();
    void HideTaskIcons();
    std::string GetTaskIcon(int iconId) const;
    bool TryToGetReadyToUpgradeBuildingId(int& areaId, int& buildingId) const;
    bool CanPerformAnyTask() const;
    void CheckForAllTaskOver();

    // --- Flows ---
    void OnPreMetaLoad();
    void OnPostMetaLoad();
    void AutoFocusOnFirstTask();
    void PlayAreaUnlockSequence();
    // The end of a paid step's flow: the unlock sequence when a level-up opened groups, else the camera
    // goes to the first running task. Waits for open views (the level-up popup) to close first.
    void ContinueTownFlow();
    // Sends the camera to the building's current level and gives input back when it arrives (also when it
    // cannot go there).
    void FocusOnBuilding(BaseBuilding* building, std::function<void()> then = {});

    // --- What the coming steps need ---
    // Every material cost of the running buildings' remaining steps, equal materials not merged.
    std::vector<RequiredMaterialData> GetRunningTaskRequiredMaterials() const;
    // Looks for the first material cost beyond the running tasks; on true it is the one entry of
    // GetNextTasksRequiredMaterials().
    bool IsNextTasksRequiredMaterials();
    const std::vector<RequiredMaterialData>& GetNextTasksRequiredMaterials() const {
        return requiredMaterialsForNextTasks;
    }
    // The coins of the next noOfTasks steps, counting each step's first coin cost.
    int GetNextFewTasksCoinsRequired(int noOfTasks) const;
    // Every material cost of the same steps, merged by material.
    std::vector<RequiredMaterialData> GetNextFewTasksMaterialsRequired(int noOfTasks) const;

    // The content file of the manager's designer data (task icons, a new player's tasks).
    static constexpr const char* FILE_NAME = "town/town.json";
    void LoadDesignerData();

protected:
    void OnManagerAwake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void LoadArea(const std::string& address);
    void RetryFailedAreas();
    void OnAreaLoaded();
    void CheckForNewAreaUnlock();
    void OnLevelUp(int level);
    void WaitForViewsThenContinue();
    // Where the camera comes to rest on the town's tasks: over `building` as a focus goes, moved so that
    // every shown task icon is in sight too; when they do not fit together, over the next payable
    // building (or `building` when none can be paid).
    void RestOnTasks(BaseBuilding* building, std::function<void()> then = {});
    void FocusOnTransform(engine::Transform* target, std::function<void()> then);
    // The first running area and its first building; false when none runs or the list is empty.
    bool FirstRunningTask(int& area, int& building) const;
    // Walks the next steps from the running tasks on, calling visit(step) for each until it returns false.
    void WalkNextSteps(int noOfTasks, const std::function<void(const struct UpgradeStepData&)>& visit) const;
    bool waitingForViews_ = false;
    engine::Ref<engine::GameObject> restingPoint_;  // a child: what RestOnTasks sends the camera to
    std::vector<std::string> failedAddresses_;  // areas whose content would not load, until retried
};

}  // namespace dunmere::town
