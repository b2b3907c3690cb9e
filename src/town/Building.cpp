/*
 * Carries a building from its saved record to what the player sees: the record is fitted to the
 * levels that exist, the look of the saved level is shown, steps are paid, and looks are swapped
 * when a level ends. Levels are indexes into buildingUpgrades, and the last index counts as
 * finished. Paying has two halves: HandleStepCompletion changes the data and leaves notes in its
 * fields, then OnTaskComplete reads those notes to play animations and story. Initialize has to
 * run before either, because it links the building to its group and the levels to the building.
 * Waiting steps are chained through callbacks that hold engine::Ref and test it when they run.
 */
#include "town/Building.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Sequence.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/ResourceManager.hpp"
#include "town/AreaManager.hpp"
#include "town/BuildingGroup.hpp"
#include "town/CameraManager.hpp"
#include "town/TownServices.hpp"
#include "town/animation/BuildingAnimations.hpp"
#include "town/animation/SideDecorationAnimation.hpp"
#include "town/story/StoryManager.hpp"
#include "town/ui/BuildingClickIcon.hpp"
#include "town/ui/DiscoveryMetaHeroIcon.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town {

using engine::motion::Ease;
using engine::motion::Tween;

namespace {
// Callers may pass {} when nothing follows; calling an empty std::function directly would throw
// std::bad_function_call.
void Run(const Action& action) {
    if (action) action();
}
}  // namespace

// --- Levels ------------------------------------------------------------------------------------------------

void BaseBuildingUpgrade::Initialize(BaseBuilding* owner) { building = owner; }

ui::MetaTaskIcon* BaseBuildingUpgrade::TaskIcon() const { return taskIcon.Get(); }
engine::Transform* BaseBuildingUpgrade::FocusTransform() const { return focusTransform.Get(); }
animation::BaseMetaAnimation* BaseBuildingUpgrade::BuildingAnimation() const { return buildingAnimation.Get(); }
animation::SideDecorationAnimation* BaseBuildingUpgrade::DecorationAnimation() const { return decorationAnimation.Get(); }

void BaseBuildingUpgrade::PlayUpgradeAnimation(Action) {}

// With no animation the callback runs at once, so a chain waiting on it still goes on.
void BaseBuildingUpgrade::ShowBuilding(Action onShowComplete) {
    if (auto* a = buildingAnimation.Get()) a->PlayShowAnimation(std::move(onShowComplete));
    else Run(onShowComplete);
}

// CompleteUpgrade starts the next look from this callback, so it has to run even when there is no
// animation to hide with.
void BaseBuildingUpgrade::HideBuilding(Action onHideComplete) {
    if (auto* a = buildingAnimation.Get()) a->PlayHideAnimation(std::move(onHideComplete));
    else Run(onHideComplete);
}

// The upgrade animations of both kinds of level end through here, so a level without decorations,
// or with the flag off, passes straight on to the callback.
void BaseBuildingUpgrade::ShowDecoration(Action onDecorationComplete) {
    animation::SideDecorationAnimation* decorations = canShowDecoration ? decorationAnimation.Get() : nullptr;
    if (decorations) decorations->PlayShowAnimation(std::move(onDecorationComplete));
    else Run(onDecorationComplete);
}

// Without a saved record the answer is false: a building whose group has not opened has no step to
// afford.
bool NormalUpgrade::IsEnoughStepCurrency() const {
    const BaseBuilding* b = building.Get();
    const BuildingPlayerData* record = b ? b->PlayerData() : nullptr;
    return record && upgradeStepsData.IsEnoughStepCurrency(record->stepIndex);
}

void NormalUpgrade::ShowTaskIcon() {
    BaseBuilding* b = building.Get();
    ui::MetaTaskIcon* icon = b ? b->TaskIcon() : nullptr;
    if (!icon) return;
    // The callbacks hold a Ref instead of a bare this, so a level destroyed in the meantime makes
    // the payment answer false and the follow-up do nothing.
    engine::Ref<NormalUpgrade> self(this);
    icon->SetView(b, &upgradeStepsData,
                  [self] { auto* u = self.Get(); return u && u->HandleStepCompletion(); },
                  [self] { if (auto* u = self.Get()) u->OnTaskComplete(); });
    icon->ShowIcon();
}

void NormalUpgrade::HideTaskIcon() {
    BaseBuilding* b = building.Get();
    if (ui::MetaTaskIcon* icon = b ? b->TaskIcon() : nullptr) icon->HideIcon();
}

// The order is the look's own animation, then the decorations, then onComplete. If the level is
// gone when the first ends, the rest is dropped.
void NormalUpgrade::PlayUpgradeAnimation(Action onComplete) {
    engine::Ref<NormalUpgrade> self(this);
    auto decorate = [self, onComplete = std::move(onComplete)] {
        if (auto* u = self.Get()) u->ShowDecoration(onComplete);
    };
    if (auto* a = buildingAnimation.Get()) a->PlayUpgradeAnimation(std::move(decorate));
    else decorate();
}

// Lists the materials from stepIndex to the level's end in step order, without adding up equal
// ones: a material two steps need appears twice. Of three steps, index 1 gives steps 1 and 2,
// index 3 gives an empty list, and a negative index counts as 0.
std::vector<RequiredMaterialData> NormalUpgrade::GetRequiredMaterialsData(int stepIndex) const {
    std::vector<RequiredMaterialData> out;
    for (int i = std::max(stepIndex, 0); i < upgradeStepsData.Count(); ++i)
        for (const RequiredMaterialData& m : upgradeStepsData.GetRequiredMaterialsData(i)) out.push_back(m);
    return out;
}

bool NormalUpgrade::HandleStepCompletion() {
    BaseBuilding* b = building.Get();
    BuildingPlayerData* record = b ? b->PlayerData() : nullptr;
    if (!record) return false;
    // Copied by value, since the record's own index moves on below while the logs, the listeners
    // and OnTaskComplete still need the step that was paid.
    const int s = record->stepIndex;
    const UpgradeStepData* step = upgradeStepsData.Step(s);
    if (!step) return false;
    // The popup offers the build button only for an affordable step, but the balance may have changed
    // since it opened: every cost is checked before any is taken, so a payment is whole or nothing.
    if (const BaseMetaUpgradeCost* shortCost = step->FirstShortCost()) {
        services::ShowShortage(shortCost->Kind() == CostKind::Coin ? "You don't have enough coins!"
                                                                   : "You don't have enough materials!");
        return false;
    }
    const int levelPaid = record->level;
    step->ApplyCost();
    step->GiveRewards();
    // A reward that levels the player up may open a group, whose new records move this one: find it again.
    record = b->PlayerData();
    if (!record) return false;
    // Left for OnTaskComplete, which runs when the record already names the following step.
    lastCompletedStepIndex = s;
    upgradeStepsData.LogTaskCompleteEvent(s);
    record->UpgradeStep();
    // Listeners hear the level and step that were paid, and hear it before UpdateLevel moves the
    // building to its next look.
    if (auto* areas = AreaManager::Instance()) areas->onStepPaid.Invoke(b, levelPaid, s);
    if (!upgradeStepsData.IsLevelComplete(s + 1)) {
        upgradeStepsData.LogTaskStartEvent(s + 1);
        return true;
    }
    // Has to be read before UpdateLevel advances the record. When level 1 ends, this keeps 1 for
    // the story while the record goes on to level 2.
    upgradeLevel = record->level;
    b->UpdateLevel();
    isLevelComplete = true;
    return true;
}

void NormalUpgrade::OnTaskComplete() {
    BaseBuilding* b = building.Get();
    if (!b) return;
    // Everything below that depends on the paid step uses lastCompletedStepIndex and upgradeLevel,
    // not the record, which has already moved on.
    const int conversationId = upgradeStepsData.GetConversationId(lastCompletedStepIndex);
    // The chat of a finished level starts with everything the building told before the step just paid.
    story::DialogueList finished;
    // If step 2 finished level 1, this asks for all of level 0 and steps 0 and 1 of level 1; the
    // conversation of step 2 itself goes into justCompleted.
    if (isLevelComplete) finished = b->GetFinishedTaskConversation(upgradeLevel, lastCompletedStepIndex);
    if (!finished.empty()) finished.push_back(std::make_shared<story::CompletedMetaTaskDialogueData>());
    // Revealed one per tap: the step's own conversation, then the card of the next step.
    story::DialogueList justCompleted;
    const story::ConversationDataSO* conversation = nullptr;
    if (auto* registry = story::StoryManager::Instance(); registry && registry->TryGetConversationDataSO(conversationId, conversation))
        justCompleted = conversation->dialogueDatas;
    // Built from the record as it stands after the payment, so it describes the newly opened step;
    // a finished building gives no card.
    if (auto card = b->GetRunningTaskDialogueData()) justCompleted.push_back(std::move(card));
    HideTaskIcon();
    engine::Ref<BaseBuilding> owner(b);
    // The dialogue lists are captured by value because this runs after the animations, long after
    // the locals of this call are gone.
    auto onUpgradeComplete = [owner, conversationId, finished = std::move(finished), justCompleted = std::move(justCompleted)] {
        auto sequence = engine::motion::Sequence::Create();
        // The level-up check gets half a second before it and half a second after it, so it comes
        // ahead of the chat or the move to the next task.
        sequence.AppendInterval(0.5f)
            .AppendCallback([] { services::CheckLevelUp(); })
            .AppendInterval(0.5f)
            .AppendCallback([owner, conversationId, finished, justCompleted] {
                auto* areas = AreaManager::Instance();
                if (!areas) return;
                // An id of 0 or less means the step has no conversation, and the town flow
                // continues directly.
                if (conversationId > 0) {
                    if (auto* camera = CameraManager::Instance()) camera->CanCameraMove(true);
                    // The chat continues the town's flow when it closes.
                    auto* teller = story::StoryManager::Instance();
                    // Returns here because the closing chat continues the flow; going on as well
                    // would continue it twice. When no chat could be shown, the call below does it
                    // instead.
                    if (teller && teller->ShowConversationOnTaskComplete(owner.Get(), finished, justCompleted)) return;
                }
                areas->ContinueTownFlow();
            });
    };
    // The record already stands at the new level here, which both calls rely on: the dust tests
    // for level 1, and CompleteUpgrade takes the old look from the index below.
    if (isLevelComplete) {
        b->PlaySmokeFX();
        b->CompleteUpgrade(onUpgradeComplete);
        isLevelComplete = false;
    } else {
        onUpgradeComplete();
    }
}

// The path for a building that is already finished when it is initialized: the icons appear
// without waiting for the show animation, and the group is told. A building finished during play
// goes through PlayUpgradeAnimation instead.
void MaxUpgrade::ShowBuilding(Action onShowComplete) {
    BaseBuildingUpgrade::ShowBuilding(std::move(onShowComplete));
    if (canFocus)
        if (auto* icon = buildingClickIcon.Get()) icon->Show(building.Get());
    if (auto* b = building.Get()) b->OnMaxUprgadeLoaded();
    if (canShowHero)
        if (auto* hero = metaHeroView.Get()) hero->ShowView(building.Get());
}

void MaxUpgrade::PlayUpgradeAnimation(Action complete) {
    // Kept in a field so that the nested callbacks need to carry nothing but the Ref; the
    // innermost one takes it out again.
    onComplete = std::move(complete);
    engine::Ref<MaxUpgrade> self(this);
    auto finished = [self] {
        auto* u = self.Get();
        if (!u) return;
        u->ShowDecoration([self] {
            auto* m = self.Get();
            if (!m) return;
            // Moved out and cleared before it runs, so it runs once and a callback stored during
            // that run is not wiped afterwards. A moved-from std::function has an unspecified
            // value, hence the explicit nullptr.
            Action done = std::move(m->onComplete);
            m->onComplete = nullptr;
            Run(done);
            m->ShowFinishedIcons();
        });
    };
    if (auto* a = buildingAnimation.Get()) a->PlayUpgradeAnimation(std::move(finished));
    else finished();
}

void MaxUpgrade::ShowFinishedIcons() {
    if (canFocus)
        if (auto* icon = buildingClickIcon.Get()) icon->Show(building.Get());
    if (canShowHero)
        if (auto* hero = metaHeroView.Get()) hero->ShowView(building.Get());
}

// --- Buildings ---------------------------------------------------------------------------------------------

BaseBuilding::BaseBuilding() = default;

// The group is set first because PlayerData() finds the record through it. Fitting comes before
// the last check, so a record that the correction carries to the last level also marks the area
// complete.
void BaseBuilding::Initialize(BaseBuildingGroup* group) {
    buildingGroup = group;
    FitRecordToContent();
    for (auto& upgrade : buildingUpgrades)
        if (auto* u = upgrade.Get()) u->Initialize(this);
    if (IsMaxLevel() && isLastAreaBuilding)
        if (auto* g = buildingGroup.Get()) g->MarkAreaComplete();
}

// Example with levels of 3 and 2 steps and a finished look: level 0 step 3 becomes level 1 step 0,
// since 3 is not below 3. Level 5 step 1 is clamped to level 2, the last, with step 0. Level 1
// step 1 fits and is left alone, without a save or a log line.
void BaseBuilding::FitRecordToContent() {
    BuildingPlayerData* record = PlayerData();
    if (!record || buildingUpgrades.empty()) return;
    const BuildingPlayerData saved = *record;
    const int last = MaxUpgradeLevel() - 1;
    record->level = std::clamp(record->level, 0, last);
    // A step saved against a level that is not there says nothing about the level the record now names.
    if (record->level != saved.level || record->stepIndex < 0) record->stepIndex = 0;
    // Content downloaded anew may have fewer steps than the record was saved against: a step past its level's
    // end means every step there was paid, so the level is done.
    while (record->level < last) {
        // A level with no step data, or with none in its list, has nothing to pay and is passed
        // over like a paid one. The loop ends at the last index at the latest.
        const UpgradeStepsData* steps = GetUpgradeStepsData(record->level);
        if (steps && record->stepIndex < steps->Count()) break;
        ++record->level;
        record->stepIndex = 0;
    }
    // The last level has no step to stand on, so its index is held at 0.
    if (record->level == last) record->stepIndex = 0;
    if (*record == saved) return;
    spdlog::error("town record: building {} of area {} was saved at level {} step {}, which its {} levels do not "
                  "hold; it now stands at level {} step {}",
                  buildingId, AreaId(), saved.level, saved.stepIndex, MaxUpgradeLevel(), record->level, record->stepIndex);
    auto* areas = AreaManager::Instance();
    if (!areas) return;
    // The corrected record is what the town goes on from, also after a restart.
    areas->SaveData();
    // Finished by the correction: it leaves the running tasks as a paid last step would have it leave them (a
    // sequential group opens its next building).
    BaseBuildingGroup* owner = buildingGroup.Get();
    // Applies when the walk over paid levels reached the end, not when the saved level was already
    // there or beyond, and then just for a building still listed as running.
    if (record->level == last && saved.level < last && owner && areas->IsRunning(AreaId(), buildingId))
        owner->OnBuildingMax(buildingId);
}

// The record has to advance before the group hears of it: a sequential group picks its next
// building with IsMaxLevel(), which reads this record, and would otherwise pick the same building
// again. With three levels, the group is told on reaching level 2.
void BaseBuilding::UpdateLevel() {
    BuildingPlayerData* record = PlayerData();
    if (!record) return;
    record->UpgradeLevel();
    BaseBuildingGroup* group = buildingGroup.Get();
    if (record->level >= MaxUpgradeLevel() - 1 && group) group->OnBuildingMax(buildingId);
    if (IsMaxLevel() && isLastAreaBuilding && group) group->MarkAreaComplete();
    if (auto* areas = AreaManager::Instance()) areas->onBuildingUpgraded.Invoke(this, record->level);
}

// Goes from group to area record to building record, and gives null as soon as one of them is
// missing. The pointer leads into the area's map, so fetch it again after anything that may add
// records instead of keeping it.
BuildingPlayerData* BaseBuilding::PlayerData() const {
    const BaseBuildingGroup* group = buildingGroup.Get();
    auto* areas = AreaManager::Instance();
    AreaPlayerData* area = group && areas ? areas->playerData.TryToGetAreaPlayerData(group->AreaId()) : nullptr;
    return area ? area->TryGetBuildingData(buildingId) : nullptr;
}

BaseBuildingGroup* BaseBuilding::Group() const { return buildingGroup.Get(); }

// Answers 0 for a building that has no group yet.
int BaseBuilding::AreaId() const {
    const BaseBuildingGroup* group = buildingGroup.Get();
    return group ? group->AreaId() : 0;
}

// Belongs to the current level, so the answer may change once UpdateLevel has replaced
// currentUpgrade.
ui::MetaTaskIcon* BaseBuilding::TaskIcon() const {
    const BaseBuildingUpgrade* u = currentUpgrade.Get();
    return u ? u->TaskIcon() : nullptr;
}

engine::Transform* BaseBuilding::FocusTargetTransform() const {
    const BaseBuildingUpgrade* u = currentUpgrade.Get();
    return u ? u->FocusTransform() : nullptr;
}

// The last index is the finished look: with three levels, level 2 is the maximum. A building
// without a record is not finished.
bool BaseBuilding::IsMaxLevel() const {
    const BuildingPlayerData* record = PlayerData();
    return record && record->level >= MaxUpgradeLevel() - 1;
}

// The cast leaves out a level that is not a NormalUpgrade, so the finished look gives null just
// like an index out of range.
const UpgradeStepsData* BaseBuilding::GetUpgradeStepsData(int upgradeLevel) const {
    if (upgradeLevel < 0 || upgradeLevel >= MaxUpgradeLevel()) return nullptr;
    const auto* normal = dynamic_cast<const NormalUpgrade*>(buildingUpgrades[size_t(upgradeLevel)].Get());
    return normal ? &normal->UpgradeSteps() : nullptr;
}

// Reporting the start is a side effect, so call this once per new record; a second call would log
// the same task start again.
BuildingPlayerData BaseBuilding::CreateDefaultData() const {
    BuildingPlayerData record{buildingId, 0, 0};
    if (const UpgradeStepsData* steps = GetUpgradeStepsData(record.level)) steps->LogTaskStartEvent(record.stepIndex);
    return record;
}

void BaseBuilding::PlaySmokeFX() {
    const BuildingPlayerData* record = PlayerData();
    // The level has already been raised, so 1 means that level 0 was just completed; later
    // upgrades raise no dust. The count test protects the access to buildingUpgrades[1] below.
    if (!doSmokeFX || !record || record->level != 1 || MaxUpgradeLevel() < 2) return;
    const BaseBuildingUpgrade* built = buildingUpgrades[1].Get();
    const auto* look = built ? dynamic_cast<const animation::BuildingMetaAnimation*>(built->BuildingAnimation()) : nullptr;
    engine::Transform* anchor = look ? look->GetSpriteTransform(0) : nullptr;
    if (!anchor) return;
    const auto* resources = frame::ResourceManager::Instance();
    engine::GameObject* smoke = anchor->gameObject().CreateChild("DustySmoke");
    smoke->layer = anchor->gameObject().layer;
    auto& sprite = smoke->AddComponent<engine::world2d::SpriteRenderer>();
    // Without a resource manager an emoji stands in for the sprite.
    sprite.SetSprite(resources ? resources->DustySmoke() : std::string("emoji:💨"));
    sprite.size = {0.8f, 0.8f};
    sprite.sortingOrder = 50;
    smoke->transform().localPosition = engine::Vec3(0, -0.2f, 0);
    // The puff removes itself when its growth ends, so no field has to track it; the Ref covers a
    // puff that was destroyed earlier.
    engine::Ref<engine::GameObject> puff(smoke);
    Tween::Scale(smoke->transform(), 2.2f, 0.8f).SetEase(Ease::OutSine).SetLink(*smoke).OnComplete([puff] {
        if (auto* g = puff.Get()) g->Destroy();
    });
}

void BaseBuilding::OnMaxUprgadeLoaded() {
    if (auto* group = buildingGroup.Get()) group->OnMaxBuildingLoad(buildingId);
}

void UpgradableBuilding::Initialize(BaseBuildingGroup* group) {
    BaseBuilding::Initialize(group);
    const BuildingPlayerData* record = PlayerData();
    // The inner max keeps the upper bound at 0 for a building without levels, since std::clamp is
    // undefined when the upper bound is below the lower. The return that follows keeps such a
    // building from indexing an empty list.
    const int level = record ? std::clamp(record->level, 0, std::max(MaxUpgradeLevel() - 1, 0)) : 0;
    if (MaxUpgradeLevel() == 0) return;
    // The look held in currentUpgrade beforehand is taken to be that of level 0, so it needs
    // hiding only when another level is to be shown.
    if (level != 0)
        if (auto* shown = currentUpgrade.Get()) shown->HideBuilding({});
    currentUpgrade = buildingUpgrades[size_t(level)];
    if (auto* u = currentUpgrade.Get()) u->ShowBuilding({});
    ShowDecorationForPreviousLevels(level);
}

// Uses Show() instead of the animated ShowDecoration, since these were earned earlier, and does
// not consult canShowDecoration.
void UpgradableBuilding::ShowDecorationForPreviousLevels(int level) {
    for (int i = 0; i <= level && i < MaxUpgradeLevel(); ++i)
        if (const BaseBuildingUpgrade* u = buildingUpgrades[size_t(i)].Get())
            if (animation::SideDecorationAnimation* decorations = u->DecorationAnimation()) decorations->Show();
}

void UpgradableBuilding::UpdateLevel() {
    // The base advances the record and tells the group and the listeners first, so during those
    // calls currentUpgrade is still the old look.
    BaseBuilding::UpdateLevel();
    const BuildingPlayerData* record = PlayerData();
    if (!record) return;
    if (record->level < 0 || record->level >= MaxUpgradeLevel()) {
        spdlog::error("town: building {} moved to level {}, which it does not have; its look stays", buildingId, record->level);
        return;
    }
    currentUpgrade = buildingUpgrades[size_t(record->level)];
    // HandleStepCompletion logs starts within a level; the first step of a new level is logged
    // here. The finished look has no step to start.
    if (!IsMaxLevel())
        if (const UpgradeStepsData* steps = GetUpgradeStepsData(record->level)) steps->LogTaskStartEvent(record->stepIndex);
}

// Runs after UpdateLevel, so the record names the new level. At level 2 it hides
// buildingUpgrades[1], and when that is done plays the upgrade animation of the current look,
// buildingUpgrades[2].
void UpgradableBuilding::CompleteUpgrade(Action onComplete) {
    const BuildingPlayerData* record = PlayerData();
    // Only level - 1 is used as an index, which is why a level equal to the count is still within
    // bounds, while level 0 has no look before it.
    if (!record || record->level < 1 || record->level > MaxUpgradeLevel()) return;
    BaseBuildingUpgrade* previous = buildingUpgrades[size_t(record->level - 1)].Get();
    engine::Ref<UpgradableBuilding> self(this);
    auto playNext = [self, onComplete = std::move(onComplete)] {
        auto* b = self.Get();
        if (auto* u = b ? b->CurrentUpgrade() : nullptr) u->PlayUpgradeAnimation(onComplete);
    };
    if (previous) previous->HideBuilding(std::move(playNext));
    else playNext();
}

void UpgradableBuilding::ShowTaskIcon() {
    if (auto* u = currentUpgrade.Get()) u->ShowTaskIcon();
}

void UpgradableBuilding::HideTaskIcon() {
    if (auto* u = currentUpgrade.Get()) u->HideTaskIcon();
}

// Gathers what is left to pay up to the finished look. From level 1 step 2 that is level 1 from
// its step 2 on, then later levels from step 0; equal materials stay separate entries.
std::vector<RequiredMaterialData> UpgradableBuilding::GetRemainRequiredMaterialsData() const {
    std::vector<RequiredMaterialData> out;
    const BuildingPlayerData* record = PlayerData();
    if (!record) return out;
    for (int level = std::max(record->level, 0); level < MaxUpgradeLevel(); ++level) {
        const auto* normal = dynamic_cast<const NormalUpgrade*>(buildingUpgrades[size_t(level)].Get());
        if (!normal) continue;
        for (const RequiredMaterialData& m : normal->GetRequiredMaterialsData(level == record->level ? record->stepIndex : 0))
            out.push_back(m);
    }
    return out;
}

// Looks at the open step alone, not the rest of the level; a finished look answers false.
bool UpgradableBuilding::CanUpgrade() const {
    const BaseBuildingUpgrade* u = currentUpgrade.Get();
    return u && u->IsEnoughStepCurrency();
}

}  // namespace dunmere::town
