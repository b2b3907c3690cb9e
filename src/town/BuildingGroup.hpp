// Building groups and areas. An area holds groups and each group its buildings; a group either is open
// from the start or opens when the player's shown level reaches its unlock level, and then hands its
// buildings' tasks to the running list (all at once, or one after another).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "town/AreasPlayerData.hpp"
#include "town/RequiredMaterialData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::town::animation {
class CloudAnimationHandler;
}

namespace dunmere::town {

class Area;
class BaseBuilding;

// The sign over a locked group.
class BuildingGroupLockedIcon : public engine::Component {
public:
    void SetView(int unlockLevel);
    void ShowIcon();
    void HideIcon();
    engine::Ref<engine::ui::Text> unlockAtText;

protected:
    bool WantsUpdate() const override { return false; }
};

class BaseBuildingGroup : public engine::Component {
public:
    virtual void Initialize(Area* area, const std::function<void(BaseBuilding*)>& onGroupInitialize);
    virtual void OnBuildingMax(int buildingId);
    virtual void PlayUnlockAnimation() {}
    virtual void UnlockBuildingTask() {}
    virtual bool IsLocked() const { return false; }

    int AreaId() const;
    int GetFirstBuildingId() const;
    BaseBuilding* FirstBuilding() const;
    void MarkAreaComplete();
    void OnMaxBuildingLoad(int buildingId);
    // Gives every building its record (made at level 0 when the area's record has none) and initialises it.
    void InitializeBuildings();

    std::vector<engine::Ref<BaseBuilding>> buildings;
    engine::Ref<Area> area;

protected:
    bool WantsUpdate() const override { return false; }
};

class BuildingGroupDefaultUnlock : public BaseBuildingGroup {
public:
    void Initialize(Area* area, const std::function<void(BaseBuilding*)>& onGroupInitialize) override;
};

// A group that opens at a player level; the parallel kind runs every building's task at once.
class ParallelBuildingGroup : public BaseBuildingGroup {
public:
    void Initialize(Area* area, const std::function<void(BaseBuilding*)>& onGroupInitialize) override;
    void UnlockBuildingTask() override;
    void PlayUnlockAnimation() override;
    bool IsLocked() const override;

    int unlockAt = 1;  // the shown player level that opens the group
    engine::Ref<BuildingGroupLockedIcon> lockedIcon;
    // The clouds over a locked group (may be missing): on while it is locked, drifting away when it opens.
    engine::Ref<animation::CloudAnimationHandler> lockedGroupClouds;

protected:
    void OnLevelUp(int storedLevel);
    virtual void ShowUnlockedTaskIcons();
    void OnDestroy() override;
};

// The sequential kind runs one building at a time, the next when the one before is finished.
class SequentialBuildingGroup : public ParallelBuildingGroup {
public:
    void UnlockBuildingTask() override;
    void OnBuildingMax(int buildingId) override;

protected:
    void ShowUnlockedTaskIcons() override;
};

class Area : public engine::Component {
public:
    int AreaId() const { return areaId; }
    void Initialize();
    AreaPlayerData* PlayerData() const;
    void ShowTaskIcon(int buildingId);
    void HideTaskIcon(int buildingId);
    std::vector<RequiredMaterialData> GetRemainRequiredMaterialsData(int buildingId) const;
    BuildingPlayerData* TryToGetBuildingPlayerData(int buildingId) const;
    void AddNewBuildingData(const BuildingPlayerData& record);
    BaseBuilding* GetBuilding(int buildingId) const;
    bool IsBuildingReadyToUpgrade(int buildingId) const;
    void CreateDefaultData();
    void OnGroupInitialize(BaseBuilding* building);

    int areaId = 0;
    std::vector<engine::Ref<BaseBuildingGroup>> defaultDataCreateGroups;
    std::vector<engine::Ref<BaseBuildingGroup>> buildingGroups;
    std::map<int, engine::Ref<BaseBuilding>> buildings;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::town
