/*
 * Loads the town's saved record and areas, then keeps the running tasks, their icons and the
 * camera in step with that record. Start reads the record first and loads the areas after it; as
 * each one arrives it is initialized and counted, and the last one triggers the unlock check and
 * ends loading. The methods share playerData, whose runningTask lists decide which icons show and
 * where the camera goes, and changes to it are written through SaveData. Camera moves and the
 * unlock sequence are asynchronous, so their callbacks look the manager up again and hand input
 * back at the end.
 */
#include "town/AreaManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/motion/Sequence.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "town/AreaBuilder.hpp"
#include "town/Building.hpp"
#include "town/BuildingGroup.hpp"
#include "town/CameraManager.hpp"
#include "town/TaskFraming.hpp"
#include "town/TownServices.hpp"
#include "town/assets/AddressableManager.hpp"
#include "town/ui/MetaTaskIcon.hpp"
#include "town/AreaAssetStateManager.hpp"

namespace dunmere::town {

namespace {
bool NoViewOpen() { return frame::ui::BaseView::openView().empty(); }
void EnableInput() { frame::EventSystemHelper::EnableInput(); }
void AllowCameraMoves() {
    if (auto* camera = CameraManager::Instance()) camera->CanCameraMove(true);
}
}  // namespace

AreaManager::AreaManager() = default;

void AreaManager::OnManagerAwake() { LoadDesignerData(); }

// Fills the two designer maps. Without the file both stay empty: icon lookups give an empty
// string, and a new player starts with no running tasks until CheckForNewAreaUnlock opens an area.
// JSON keys are text, so atoi turns "12" into 12; a key that is no number would land on 0. Entries
// whose value does not read are skipped.
void AreaManager::LoadDesignerData() {
    const auto file = data::ContentReader::Open(FILE_NAME, "the town has no task icons and no first tasks");
    if (!file.Ok()) return;
    const data::ContentValue json = file.Root();
    for (const auto& [id, sprite] : json["taskIcons"].Members()) {
        std::string name;
        if (sprite.Read(name)) taskIcons[std::atoi(id.c_str())] = name;
    }
    for (const auto& [area, ids] : json["defaultTask"].Members()) {
        std::vector<int> list;
        if (ids.Read(list)) defaultTask[std::atoi(area.c_str())] = list;
    }
}

// The record has to be in place before any area loads, because InitializeArea looks each area up
// in playerData and would otherwise treat a known area as new.
void AreaManager::Start() {
    LoadData();
    LoadAreaAssets();
    if (auto* level = frame::DataManager::Level()) level->RegisterOnCurrencyChangeEvent(this, &AreaManager::OnLevelUp);
    if (auto* game = frame::GameManager::Instance()) {
        engine::Ref<AreaManager> self(this);
        game->RegisterOnPreMetaLoad(this, "town", [self] { if (auto* m = self.Get()) m->OnPreMetaLoad(); });
        game->RegisterOnPostMetaLoad(this, "town", [self] { if (auto* m = self.Get()) m->OnPostMetaLoad(); });
        game->RegisterOnPreGameplayLoad(this, "town", [self] { if (auto* m = self.Get()) m->HideTaskIcons(); });
    }
}

// Three outcomes: a record that reads is taken over, even when parts of it were skipped; one that
// does not read is kept aside and replaced; a missing one starts from defaultTask. The last two
// save at once, so defaultTask must already be filled by LoadDesignerData.
void AreaManager::LoadData() {
    const std::optional<platform::Json>& saved = *frame::DataManager::AreasPlayerData();
    if (saved) {
        platform::JsonReadReport report;
        std::string error;
        AreasPlayerData record;
        const bool read = platform::ReadJsonTolerant(*saved, record, report, &error);
        // What does not read is kept aside before the next save writes the defaults over it.
        const std::string backup = read && report.Skipped().empty()
                                       ? std::string()
                                       : frame::SavedRecord::KeepAside(frame::DataManager::CORRUPT_BACKUP_PREFIX, saved->dump());
        if (read) {
            for (const auto& skipped : report.Skipped())
                spdlog::error("town record: {}; the stored text is kept under \"{}\"", skipped.Text(), backup);
            playerData = std::move(record);
            return;
        }
        spdlog::error("town record does not read ({}); it is kept under \"{}\" and the town starts afresh", error, backup);
    }
    playerData = AreasPlayerData{};
    for (const auto& [area, ids] : defaultTask) playerData.runningTask[area] = ids;
    SaveData();
}

engine::GameObject* AreaManager::AreaParent() {
    if (auto* root = TownRoot::Instance()) return &root->gameObject();
    return &gameObject();
}

// Area numbers run from 1 to total - 1. With a total of 4, areas 1, 2 and 3 are requested. When
// there is nothing to load, or no loader, loading is finished here, since OnAreaLoaded would never
// be called to do it.
void AreaManager::LoadAreaAssets() {
    const int total = AreaAssetStateManager::TotalArea();
    auto* loader = assets::AddressableManager::AssetLoader();
    if (total <= 1 || !loader) {
        CheckForNewAreaUnlock();
        OnLoadingDone();
        return;
    }
    for (int number = 1; number < total; ++number) LoadArea(assets::GetAreaAssetAddress(number));
}

void AreaManager::LoadArea(const std::string& address) {
    auto* loader = assets::AddressableManager::AssetLoader();
    if (!loader) return;
    // The reference and the operation are passed as parameters, not captured: a coroutine keeps
    // its parameters in its own frame, while captures would die with this temporary lambda at the
    // first suspension. The owner is resolved only after the wait, as it may be gone by then.
    StartRoutine([](engine::Ref<AreaManager> owner, std::shared_ptr<assets::LoadOperation> op) -> engine::Routine {
        while (!op->isDone) co_await engine::WaitSeconds{1.0};
        AreaManager* m = owner.Get();
        if (!m) co_return;
        Area* area = op->result ? BuildArea(*op->result, *m->AreaParent()) : nullptr;
        if (area) {
            m->InitializeArea(*area);
            co_return;
        }
        // Start-up would wait for ever on an area that cannot be built: the player is asked to retry.
        ++m->failedAreas;
        m->failedAddresses_.push_back(op->address);
        spdlog::error("town: {} did not load; the player is asked to retry", op->address);
        // The view holds one retry at a time: it retries every area that failed so far.
        if (auto* internet = frame::InternetManager::Instance())
            internet->ShowNoInternetView([owner] { if (AreaManager* again = owner.Get()) again->RetryFailedAreas(); });
    }(engine::Ref<AreaManager>(this), loader->LoadAsset(address)));
}

// Takes the whole list of failed addresses and leaves it empty, so that failures during the retry
// collect in a fresh one. A second call before anything new has failed finds nothing and returns.
void AreaManager::RetryFailedAreas() {
    std::vector<std::string> addresses = std::move(failedAddresses_);
    failedAddresses_.clear();
    if (addresses.empty()) return;
    engine::Ref<AreaManager> self(this);
    auto reload = [self, addresses] {
        AreaManager* m = self.Get();
        if (!m) return;
        // Only the areas being retried leave the count: with 3 failed and 2 in this batch, 1
        // remains. An area that fails again is counted again by LoadArea.
        m->failedAreas -= int(addresses.size());
        for (const std::string& address : addresses) m->LoadArea(address);
    };
    // Loading the same kept content again would fail the same way: what no longer matches the back end's
    // catalogue is fetched first.
    if (auto* content = AreaAssetStateManager::Instance()) content->RecheckAreas(addresses, reload);
    else reload();
}

// A new area gets an empty record before Initialize runs, and the save comes after it, so that it
// includes whatever Initialize put into the record. A known area needs no save here.
void AreaManager::InitializeArea(Area& area) {
    if (!playerData.TryToGetAreaPlayerData(area.AreaId())) {
        playerData.AddAreaPlayerData(area.AreaId(), AreaPlayerData{});
        area.Initialize();
        SaveData();
    } else {
        area.Initialize();
    }
    // Must come before OnAreaLoaded: for the last area that call walks this list at once, and the
    // area would be missing from the unlock check.
    areas.emplace_back(&area);
    OnAreaLoaded();
}

// loadedArea starts at 1, not 0, to match the numbering of the areas. With a total of 4, three
// loads bring it from 1 to 4, and only then does loading end. A failed area is not counted, so
// loading stays open until its retry succeeds.
void AreaManager::OnAreaLoaded() {
    ++loadedArea;
    if (loadedArea != AreaAssetStateManager::TotalArea()) return;
    CheckForNewAreaUnlock();
    OnLoadingDone();
}

// Opens at most one area, and only when nothing is running. Completed areas are passed over and
// lose any list left in runningTask; the first uncompleted area then ends the walk, either because
// a task already runs or because its default tasks have just been created.
void AreaManager::CheckForNewAreaUnlock() {
    for (auto& ref : areas) {
        Area* area = ref.Get();
        if (!area) continue;
        const AreaPlayerData* record = playerData.TryToGetAreaPlayerData(area->AreaId());
        if (!record) continue;
        if (record->isAreaCompleted) {
            playerData.runningTask.erase(area->AreaId());
            continue;
        }
        if (playerData.HasRunningTask()) return;
        area->CreateDefaultData();
        SaveData();
        return;
    }
}

// The record is first put into the data manager as JSON and then stored with the rest of the
// player data. Code that changes playerData has to call this itself; nothing here watches for
// changes.
void AreaManager::SaveData() {
    frame::DataManager::AreasPlayerData().Set(platform::ToJson(playerData));
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

// An area without a list gets one through operator[]. A building already listed is left alone, so
// repeated calls neither duplicate it nor save again.
void AreaManager::OnBuildingTaskUnlock(int area, int building) {
    std::vector<int>& list = playerData.runningTask[area];
    if (std::find(list.begin(), list.end(), building) != list.end()) return;
    list.push_back(building);
    SaveData();
}

// Drops the area's entry together with its last building: if area 2 runs only building 3,
// finishing 3 removes area 2 from runningTask altogether.
void AreaManager::OnBuildingMax(int area, int building) {
    auto found = playerData.runningTask.find(area);
    if (found == playerData.runningTask.end()) {
        spdlog::error("town: building {} of area {} finished without a running task there; ignored", building, area);
        return;
    }
    std::erase(found->second, building);
    if (found->second.empty()) playerData.runningTask.erase(found);
    SaveData();
}

// Unlike OnBuildingMax, this leaves an emptied list in the map, so readers of runningTask must be
// ready for areas with no buildings. HasRunningTask and FirstRunningTask skip them.
void AreaManager::OnMaxBuildingLoad(int area, int building) {
    auto found = playerData.runningTask.find(area);
    if (found == playerData.runningTask.end()) return;
    std::erase(found->second, building);
    SaveData();
}

bool AreaManager::IsRunning(int area, int building) const {
    auto found = playerData.runningTask.find(area);
    return found != playerData.runningTask.end() &&
           std::find(found->second.begin(), found->second.end(), building) != found->second.end();
}

void AreaManager::MarkAreaComplete(int area) {
    AreaPlayerData* record = playerData.TryToGetAreaPlayerData(area);
    if (!record || record->isAreaCompleted) return;
    record->isAreaCompleted = true;
    SaveData();
}

// A group is held once, however often it is reported. The order matters: PlayAreaUnlockSequence
// sends the camera to the first one.
void AreaManager::RegisterOnGroupUnlocked(BaseBuildingGroup* group) {
    for (auto& g : recentlyUnlockedGroups)
        if (g.Get() == group) return;
    recentlyUnlockedGroups.emplace_back(group);
}

// The first action under a key wins; a later one with the same key is dropped until the key is
// unregistered. Actions stay registered after they run, so they are called at the end of each
// following sequence too.
void AreaManager::RegisterOnUnlockSequenceEnd(const std::string& key, std::function<void()> action) {
    for (const auto& [k, a] : onUnlockSequenceEnd)
        if (k == key) return;
    onUnlockSequenceEnd.emplace_back(key, std::move(action));
}

void AreaManager::UnregisterOnUnlockSequenceEnd(const std::string& key) {
    std::erase_if(onUnlockSequenceEnd, [&key](const auto& entry) { return entry.first == key; });
}

// The flag alone plays nothing: CanPlayAreaUnlockSequence also wants an unlocked group.
// PlayAreaUnlockSequence clears it.
void AreaManager::OnLevelUp(int) { isLevelUp = true; }

// Null for an area that has not loaded yet, even if the saved record already lists running tasks
// for it, so callers walking runningTask have to check.
Area* AreaManager::GetArea(int id) const {
    for (const auto& ref : areas)
        if (Area* a = ref.Get(); a && a->AreaId() == id) return a;
    return nullptr;
}

BaseBuilding* AreaManager::GetBuilding(int area, int building) const {
    const Area* a = GetArea(area);
    return a ? a->GetBuilding(building) : nullptr;
}

void AreaManager::ShowTaskIcons() {
    for (const auto& [area, ids] : playerData.runningTask)
        if (Area* a = GetArea(area))
            for (int id : ids) a->ShowTaskIcon(id);
}

void AreaManager::HideTaskIcons() {
    for (const auto& [area, ids] : playerData.runningTask)
        if (Area* a = GetArea(area))
            for (int id : ids) a->HideTaskIcon(id);
}

std::string AreaManager::GetTaskIcon(int iconId) const {
    auto found = taskIcons.find(iconId);
    return found == taskIcons.end() ? std::string() : found->second;
}

// Gives the first payable building in the order of runningTask. Both outputs are 0 when it returns
// false.
bool AreaManager::TryToGetReadyToUpgradeBuildingId(int& outArea, int& outBuilding) const {
    outArea = outBuilding = 0;
    for (const auto& [area, ids] : playerData.runningTask) {
        const Area* a = GetArea(area);
        if (!a) continue;
        for (int id : ids) {
            if (!a->IsBuildingReadyToUpgrade(id)) continue;
            outArea = area;
            outBuilding = id;
            return true;
        }
    }
    return false;
}

bool AreaManager::CanPerformAnyTask() const {
    if (!playerData.HasRunningTask()) return false;
    int area = 0, building = 0;
    return TryToGetReadyToUpgradeBuildingId(area, building);
}

// Before loading is done an empty task list means nothing, as CheckForNewAreaUnlock may still open
// an area.
void AreaManager::CheckForAllTaskOver() {
    if (IsLoaded() && !playerData.HasRunningTask()) services::ShowComingSoon();
}

bool AreaManager::FirstRunningTask(int& area, int& building) const {
    // An area whose list was emptied by a finished building found at load is no running task.
    for (const auto& [a, ids] : playerData.runningTask) {
        if (ids.empty()) continue;
        area = a;
        building = ids.front();
        return true;
    }
    return false;
}

void AreaManager::FocusOnBuilding(BaseBuilding* building, std::function<void()> then) {
    FocusOnTransform(building ? building->FocusTargetTransform() : nullptr, std::move(then));
}

// Collects the corners of the shown icons and asks TaskFraming for a camera centre that keeps them
// in sight. Without a focus point or camera it falls back to a plain focus, which still gives
// input back and runs `then`.
void AreaManager::RestOnTasks(BaseBuilding* building, std::function<void()> then) {
    CameraManager* camera = CameraManager::Instance();
    engine::Transform* focus = building ? building->FocusTargetTransform() : nullptr;
    engine::Camera* eye = camera ? camera->metaCamera.Get() : nullptr;
    if (!focus || !eye) return FocusOnBuilding(building, std::move(then));
    std::vector<engine::Vec2> icons;
    for (const auto& [area, ids] : playerData.runningTask)
        for (int id : ids) {
            const BaseBuilding* b = GetBuilding(area, id);
            const ui::MetaTaskIcon* icon = b ? b->TaskIcon() : nullptr;
            const engine::GameObject* root = icon ? icon->iconRoot.Get() : nullptr;
            auto* rect = root && icon->IsShown() ? engine::ui::RectTransform::Of(*root) : nullptr;
            if (!rect) continue;
            for (const engine::Vec3& corner : rect->GetWorldCorners()) icons.push_back(corner.XY());
        }
    const engine::Vec2 offset = camera->targetOffset;
    // Framing works with the camera's centre, so the offset is taken off here and put back on the
    // resting point. With a focus at x = 5 and an offset of 1, the centre is 4; if framing keeps
    // 4, the point goes to 5.
    const engine::Vec2 usual = focus->position().XY() - offset;
    const float half = camera->FocusZoom();
    TaskFraming framing;
    framing.iconMargin = 0.1f;  // the corners already bound each icon
    // The zoom is half the view's height, and the aspect gives the half width: a zoom of 5 at
    // aspect 0.5 makes a half view of 2.5 by 5.
    const std::optional<engine::Vec2> rest = framing.Frame(usual, {half * eye->aspect(), half}, icons);
    if (!rest) {
        int area = 0, id = 0;
        BaseBuilding* payable = TryToGetReadyToUpgradeBuildingId(area, id) ? GetBuilding(area, id) : nullptr;
        return FocusOnBuilding(payable ? payable : building, std::move(then));
    }
    // Created once and moved on later calls, because FocusOnTarget takes a transform and not a
    // position.
    if (!restingPoint_) restingPoint_ = gameObject().CreateChild("CameraRestingPoint");
    engine::Transform& point = restingPoint_.Get()->transform();
    point.SetPosition({rest->x + offset.x, rest->y + offset.y, focus->position().z});
    FocusOnTransform(&point, std::move(then));
}

void AreaManager::FocusOnTransform(engine::Transform* target, std::function<void()> then) {
    auto finish = [then = std::move(then)] {
        EnableInput();
        if (then) then();
    };
    CameraManager* camera = CameraManager::Instance();
    if (!target || !camera) {
        // The camera cannot go there: input and the camera are given back all the same.
        AllowCameraMoves();
        finish();
        return;
    }
    camera->FocusOnTarget(target, std::move(finish));
}

// Chooses the task before the town shows, and leaves areaId, buildingId and canShowTaskIcons for
// OnPostMetaLoad. With a payable task only that building's icon is shown here; otherwise the first
// running task is chosen and the icons wait for OnPostMetaLoad.
void AreaManager::OnPreMetaLoad() {
    if (!playerData.HasRunningTask()) return;
    int area = 0, building = 0;
    if (TryToGetReadyToUpgradeBuildingId(area, building)) {
        areaId = area;
        buildingId = building;
        if (BaseBuilding* b = GetBuilding(area, building)) {
            b->ShowTaskIcon();
            // Once the tutorial has shown the way to the popup, the popup of a task that can be paid opens
            // by itself.
            if (ui::MetaTaskIcon* icon = b->TaskIcon(); icon && services::IsTaskTutorialComplete())
                icon->OpenBuildingUpgradeView();
        }
        canShowTaskIcons = false;
        return;
    }
    FirstRunningTask(areaId, buildingId);
    canShowTaskIcons = true;
}

void AreaManager::OnPostMetaLoad() {
    if (!playerData.HasRunningTask()) {
        EnableInput();
        return;
    }
    // Has to precede RestOnTasks, which frames only icons that are already shown.
    if (canShowTaskIcons) ShowTaskIcons();
    RestOnTasks(GetBuilding(areaId, buildingId), [] {
        if (!services::IsTaskTutorialComplete()) services::StartTaskTutorial();
    });
}

void AreaManager::AutoFocusOnFirstTask() {
    int area = 0, building = 0;
    if (!FirstRunningTask(area, building)) {
        AllowCameraMoves();
        EnableInput();
        services::ShowComingSoon();
        return;
    }
    ShowTaskIcons();
    areaId = area;
    buildingId = building;
    RestOnTasks(GetBuilding(area, building));
}

void AreaManager::ContinueTownFlow() {
    if (NoViewOpen()) {
        if (CanPlayAreaUnlockSequence()) PlayAreaUnlockSequence();
        else AutoFocusOnFirstTask();
        return;
    }
    WaitForViewsThenContinue();
}

// Each closing view starts a 0.2 second wait, after which the views are checked again. If another
// has opened meanwhile, the registration stays and the next closing tries again; otherwise it is
// removed before the flow goes on.
void AreaManager::WaitForViewsThenContinue() {
    engine::Ref<AreaManager> self(this);
    frame::ui::BaseView::RegisterOnViewHide(this, "town-flow", [self](frame::ui::BaseView*) {
        auto* runner = frame::CoroutineRunner::Instance();
        if (!runner) return;
        runner->Wait(0.2, [self] {
            AreaManager* m = self.Get();
            if (!m || !NoViewOpen()) return;
            frame::ui::BaseView::DeregisterOnViewHide(m, "town-flow");
            if (m->CanPlayAreaUnlockSequence()) m->PlayAreaUnlockSequence();
            else m->AutoFocusOnFirstTask();
        });
    });
}

// The camera goes to the first group's building, then the groups animate, the task icons appear
// and the list is emptied. With a group still alive this takes 1 + 1 + 0.6 = 2.6 seconds, without
// one 1.6. A missing target does not stop it: FocusOnTransform then runs the sequence straight
// away.
void AreaManager::PlayAreaUnlockSequence() {
    isLevelUp = false;
    if (recentlyUnlockedGroups.empty()) {
        AllowCameraMoves();
        EnableInput();
        services::ShowRateUs();
        return;
    }
    BaseBuildingGroup* first = recentlyUnlockedGroups.front().Get();
    engine::Ref<AreaManager> self(this);
    auto sequenceAfterFocus = [self, hasGroup = first != nullptr] {
        AreaManager* m = self.Get();
        if (!m) return;
        // The end of the focus has just enabled input, so it is turned off again until the
        // sequence completes.
        frame::EventSystemHelper::DisableInput();
        auto sequence = engine::motion::Sequence::Create();
        if (hasGroup) {
            sequence.AppendCallback([self] {
                if (AreaManager* a = self.Get())
                    for (auto& g : a->recentlyUnlockedGroups)
                        if (auto* group = g.Get()) group->PlayUnlockAnimation();
            });
            sequence.AppendInterval(1.f);
        }
        sequence.AppendInterval(1.f)
            .AppendCallback([self] { if (AreaManager* a = self.Get()) a->ShowTaskIcons(); })
            .AppendInterval(0.6f)
            .AppendCallback([self] { if (AreaManager* a = self.Get()) a->recentlyUnlockedGroups.clear(); });
        sequence.Tween().SetLink(*m).OnComplete([self] {
            AllowCameraMoves();
            EnableInput();
            AreaManager* a = self.Get();
            if (!a) return;
            // A copy, so that a listener may register or unregister keys while the loop runs.
            const auto listeners = a->onUnlockSequenceEnd;
            for (const auto& [key, listener] : listeners)
                if (listener) listener();
            if (auto* runner = frame::CoroutineRunner::Instance()) runner->Wait(0.5, [] { services::ShowRateUs(); });
        });
    };
    BaseBuilding* target = first ? first->FirstBuilding() : nullptr;
    FocusOnBuilding(target, sequenceAfterFocus);
}

}  // namespace dunmere::town
