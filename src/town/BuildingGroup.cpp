/*
 * Opens an area's buildings group by group and passes their news on to AreaManager with the area's
 * id added. Area::Initialize starts the groups; a group registers its buildings with the area,
 * then creates missing records and initializes the buildings, either at once or when the player's
 * level is high enough. Parallel groups start the tasks of all their buildings together,
 * sequential ones go through them one at a time. The area's own record has to exist before that,
 * because AddNewBuildingData does nothing without it.
 */
#include "town/BuildingGroup.hpp"

#include <fmt/format.h>

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/animation/Clouds.hpp"

namespace dunmere::town {

// The level is given as the player counts it, from 1, while the stored level is one lower.
void BuildingGroupLockedIcon::SetView(int unlockLevel) {
    if (auto* text = unlockAtText.Get()) text->SetText(fmt::format("LEVEL {}", unlockLevel));
}
void BuildingGroupLockedIcon::ShowIcon() { gameObject().SetActive(true); }
void BuildingGroupLockedIcon::HideIcon() { gameObject().SetActive(false); }

// --- Groups --------------------------------------------------------------------------------------------------

void BaseBuildingGroup::Initialize(Area* owner, const std::function<void(BaseBuilding*)>& onGroupInitialize) {
    // Runs for a locked group too, so the area can find its buildings by id before they have
    // records. The owner has to be set first, as AreaId() depends on it.
    area = owner;
    for (auto& b : buildings) {
        BaseBuilding* building = b.Get();
        if (!building) continue;
        building->buildingGroup = this;
        onGroupInitialize(building);
    }
}

void BaseBuildingGroup::OnBuildingMax(int buildingId) {
    if (auto* areas = AreaManager::Instance()) areas->OnBuildingMax(AreaId(), buildingId);
}

int BaseBuildingGroup::AreaId() const {
    const Area* a = area.Get();
    return a ? a->AreaId() : 0;
}

BaseBuilding* BaseBuildingGroup::FirstBuilding() const { return buildings.empty() ? nullptr : buildings.front().Get(); }

int BaseBuildingGroup::GetFirstBuildingId() const {
    const BaseBuilding* b = FirstBuilding();
    return b ? b->BuildingId() : 0;
}

void BaseBuildingGroup::MarkAreaComplete() {
    if (auto* areas = AreaManager::Instance()) areas->MarkAreaComplete(AreaId());
}

void BaseBuildingGroup::OnMaxBuildingLoad(int buildingId) {
    if (auto* areas = AreaManager::Instance()) areas->OnMaxBuildingLoad(AreaId(), buildingId);
}

void BaseBuildingGroup::InitializeBuildings() {
    Area* a = area.Get();
    if (!a) return;
    for (auto& ref : buildings) {
        BaseBuilding* b = ref.Get();
        if (!b) continue;
        // An existing record is left as it is, since a default one would wipe the saved progress.
        if (!a->TryToGetBuildingPlayerData(b->BuildingId())) {
            b->buildingGroup = this;
            a->AddNewBuildingData(b->CreateDefaultData());
        }
        // Comes after the record is in place, because Initialize fits that record and chooses the
        // look from it.
        b->Initialize(this);
    }
}

void BuildingGroupDefaultUnlock::Initialize(Area* owner, const std::function<void(BaseBuilding*)>& onGroupInitialize) {
    // Has to come first: InitializeBuildings does nothing while the area is not set.
    BaseBuildingGroup::Initialize(owner, onGroupInitialize);
    InitializeBuildings();
}

namespace {
// Gives 0 when the level is not available, which counts as player level 1.
int StoredLevel() {
    const auto* level = frame::DataManager::Level();
    return level ? level->Value() : 0;
}
}  // namespace

// The stored level starts at 0. With unlockAt 5, a stored 3 gives 4 < 5 and stays locked, while a
// stored 4 gives 5 < 5 and is open.
bool ParallelBuildingGroup::IsLocked() const { return StoredLevel() + 1 < unlockAt; }

void ParallelBuildingGroup::Initialize(Area* owner, const std::function<void(BaseBuilding*)>& onGroupInitialize) {
    BaseBuildingGroup::Initialize(owner, onGroupInitialize);
    if (IsLocked()) {
        if (auto* clouds = lockedGroupClouds.Get()) clouds->gameObject().SetActive(true);
        if (auto* sign = lockedIcon.Get()) {
            sign->SetView(unlockAt);
            sign->ShowIcon();
        }
        // A locked group makes no records and does not initialize its buildings; it waits for
        // OnLevelUp to do both.
        if (auto* level = frame::DataManager::Level()) level->RegisterOnCurrencyChangeEvent(this, &ParallelBuildingGroup::OnLevelUp);
        return;
    }
    if (auto* clouds = lockedGroupClouds.Get()) clouds->gameObject().SetActive(false);
    if (auto* sign = lockedIcon.Get()) sign->HideIcon();
    InitializeBuildings();
}

// Called on level changes until the condition holds; a jump past unlockAt opens the group as well.
void ParallelBuildingGroup::OnLevelUp(int storedLevel) {
    if (storedLevel + 1 < unlockAt) return;
    // Unregistered before the rest, so a further level change does not open the group again.
    if (auto* level = frame::DataManager::Level()) level->RemoveOnCurrencyChangeEvent(this, &ParallelBuildingGroup::OnLevelUp);
    // The records have to exist before the tasks are unlocked. The clouds and the sign stay as
    // they are until PlayUnlockAnimation.
    InitializeBuildings();
    UnlockBuildingTask();
    if (auto* areas = AreaManager::Instance()) areas->RegisterOnGroupUnlocked(this);
}

// A group destroyed while locked is still registered, and the next level change would call into a
// dead object.
void ParallelBuildingGroup::OnDestroy() {
    if (auto* level = frame::DataManager::Level()) level->RemoveOnCurrencyChangeEvent(this, &ParallelBuildingGroup::OnLevelUp);
}

void ParallelBuildingGroup::UnlockBuildingTask() {
    auto* areas = AreaManager::Instance();
    if (!areas) return;
    for (auto& b : buildings)
        if (auto* building = b.Get()) areas->OnBuildingTaskUnlock(AreaId(), building->BuildingId());
}

// Shows the task icons itself only when there are no clouds to clear away.
void ParallelBuildingGroup::PlayUnlockAnimation() {
    if (auto* sign = lockedIcon.Get()) sign->HideIcon();
    if (auto* clouds = lockedGroupClouds.Get()) {
        clouds->HideAnimation({});
        return;
    }
    ShowUnlockedTaskIcons();
}

void ParallelBuildingGroup::ShowUnlockedTaskIcons() {
    for (auto& b : buildings)
        if (auto* building = b.Get()) building->ShowTaskIcon();
}

// Takes the first building in list order that is not finished: if the first is done, the second
// gets its task and the third waits. Nothing happens once all are finished.
void SequentialBuildingGroup::UnlockBuildingTask() {
    auto* areas = AreaManager::Instance();
    if (!areas) return;
    for (auto& b : buildings) {
        BaseBuilding* building = b.Get();
        if (building && !building->IsMaxLevel()) {
            areas->OnBuildingTaskUnlock(AreaId(), building->BuildingId());
            return;
        }
    }
}

// The finished building is reported before the next one is unlocked. Its record has to stand at
// the last level by now, or the search would choose it again.
void SequentialBuildingGroup::OnBuildingMax(int buildingId) {
    BaseBuildingGroup::OnBuildingMax(buildingId);
    UnlockBuildingTask();
}

// Makes the same choice as UnlockBuildingTask, so the icon appears on the building whose task was
// unlocked.
void SequentialBuildingGroup::ShowUnlockedTaskIcons() {
    for (auto& b : buildings) {
        BaseBuilding* building = b.Get();
        if (building && !building->IsMaxLevel()) {
            building->ShowTaskIcon();
            return;
        }
    }
}

// --- Area ----------------------------------------------------------------------------------------------------

void Area::Initialize() {
    // The callback fills the id lookup that GetBuilding uses, so the calls that take a building id
    // find nothing before this has run.
    for (auto& g : buildingGroups)
        if (auto* group = g.Get()) group->Initialize(this, [this](BaseBuilding* b) { OnGroupInitialize(b); });
}

AreaPlayerData* Area::PlayerData() const {
    auto* areas = AreaManager::Instance();
    return areas ? areas->playerData.TryToGetAreaPlayerData(areaId) : nullptr;
}

void Area::ShowTaskIcon(int buildingId) {
    if (auto* b = GetBuilding(buildingId)) b->ShowTaskIcon();
}

void Area::HideTaskIcon(int buildingId) {
    if (auto* b = GetBuilding(buildingId)) b->HideTaskIcon();
}

std::vector<RequiredMaterialData> Area::GetRemainRequiredMaterialsData(int buildingId) const {
    const BaseBuilding* b = GetBuilding(buildingId);
    return b ? b->GetRemainRequiredMaterialsData() : std::vector<RequiredMaterialData>{};
}

BuildingPlayerData* Area::TryToGetBuildingPlayerData(int buildingId) const {
    AreaPlayerData* record = PlayerData();
    return record ? record->TryGetBuildingData(buildingId) : nullptr;
}

// Overwrites a record with the same id, so check for one first, as InitializeBuildings does.
// Adding may move other records, and pointers taken earlier from PlayerData() should not be used
// afterwards.
void Area::AddNewBuildingData(const BuildingPlayerData& record) {
    if (AreaPlayerData* area = PlayerData()) area->buildingDatas[record.buildingId] = record;
}

// An unknown id and a building that no longer exists both give null, which the callers here test
// for.
BaseBuilding* Area::GetBuilding(int buildingId) const {
    auto found = buildings.find(buildingId);
    return found == buildings.end() ? nullptr : found->second.Get();
}

bool Area::IsBuildingReadyToUpgrade(int buildingId) const {
    const BaseBuilding* b = GetBuilding(buildingId);
    return b && b->CanUpgrade();
}

// Starts tasks for the listed groups only; the building records themselves come from
// InitializeBuildings.
void Area::CreateDefaultData() {
    for (auto& g : defaultDataCreateGroups)
        if (auto* group = g.Get()) group->UnlockBuildingTask();
}

// Ids have to be unique within the area, across its groups: a second building with the same id
// would replace the first in the lookup.
void Area::OnGroupInitialize(BaseBuilding* building) { buildings[building->BuildingId()] = building; }

}  // namespace dunmere::town
