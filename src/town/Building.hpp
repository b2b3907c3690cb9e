// A town building and its levels: each level is a look of the building, and every level but the
// finished one holds an ordered list of steps that the player pays one by one from the upgrade popup.
// When the last step of a level is paid the building moves to its next look, plays its upgrade
// animation, and the town goes on to the next task.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "town/AreasPlayerData.hpp"
#include "town/UpgradeSteps.hpp"
#include "town/story/DialogueData.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::town {

namespace ui {
class MetaTaskIcon;
class BuildingClickIcon;
class DiscoveryMetaHeroIcon;
}  // namespace ui
namespace animation {
class BaseMetaAnimation;
class SideDecorationAnimation;
}  // namespace animation

class BaseBuilding;
class BaseBuildingGroup;
using Action = std::function<void()>;

class BaseBuildingUpgrade : public engine::Component {
public:
    virtual void Initialize(BaseBuilding* building);
    virtual void PlayUpgradeAnimation(Action onComplete);
    virtual void ShowTaskIcon() {}
    virtual void HideTaskIcon() {}
    virtual void ShowBuilding(Action onShowComplete);
    virtual void HideBuilding(Action onHideComplete);
    virtual void ShowDecoration(Action onDecorationComplete);
    virtual std::vector<RequiredMaterialData> GetRequiredMaterialsData(int /*stepIndex*/) const { return {}; }
    virtual bool IsEnoughStepCurrency() const = 0;

    ui::MetaTaskIcon* TaskIcon() const;
    engine::Transform* FocusTransform() const;
    animation::BaseMetaAnimation* BuildingAnimation() const;
    animation::SideDecorationAnimation* DecorationAnimation() const;

    engine::Ref<BaseBuilding> building;
    engine::Ref<ui::MetaTaskIcon> taskIcon;
    engine::Ref<engine::Transform> focusTransform;
    engine::Ref<animation::BaseMetaAnimation> buildingAnimation;
    bool canShowDecoration = false;
    engine::Ref<animation::SideDecorationAnimation> decorationAnimation;  // may be missing

protected:
    bool WantsUpdate() const override { return false; }
};

// A level with steps.
class NormalUpgrade : public BaseBuildingUpgrade {
public:
    bool IsEnoughStepCurrency() const override;
    void ShowTaskIcon() override;
    void HideTaskIcon() override;
    void PlayUpgradeAnimation(Action onComplete) override;
    std::vector<RequiredMaterialData> GetRequiredMaterialsData(int stepIndex) const override;

    // Pays the building's current step: every cost is checked again first, and when one falls short
    // nothing changes, the shortage is shown and the answer is false. Otherwise the costs are taken, the
    // rewards given and the step (or the level) advanced, all saved.
    bool HandleStepCompletion();
    // After the popup's build animation: the upgrade animation when a level finished, then the level-up
    // check and the story conversation, the unlock sequence or the camera's visit to the next task.
    void OnTaskComplete();

    const UpgradeStepsData& UpgradeSteps() const { return upgradeStepsData; }

    UpgradeStepsData upgradeStepsData;
    bool isLevelComplete = false;
    int upgradeLevel = 0;
    int lastCompletedStepIndex = 0;
};

// The finished look.
class MaxUpgrade : public BaseBuildingUpgrade {
public:
    void ShowBuilding(Action onShowComplete) override;
    bool IsEnoughStepCurrency() const override { return false; }
    void PlayUpgradeAnimation(Action onComplete) override;

    bool canFocus = true;
    engine::Ref<ui::BuildingClickIcon> buildingClickIcon;
    // The finished building shows its hero's icon.
    bool canShowHero = false;
    engine::Ref<ui::DiscoveryMetaHeroIcon> metaHeroView;

private:
    void ShowFinishedIcons();
    Action onComplete;
};

class BaseBuilding : public engine::Component {
public:
    BaseBuilding();

    virtual void Initialize(BaseBuildingGroup* group);
    virtual void UpdateLevel();
    virtual void CompleteUpgrade(Action /*onComplete*/) {}
    virtual void ShowTaskIcon() {}
    virtual void HideTaskIcon() {}
    virtual std::vector<RequiredMaterialData> GetRemainRequiredMaterialsData() const { return {}; }
    virtual bool CanUpgrade() const { return false; }

    int BuildingId() const { return buildingId; }
    const std::string& BuildingName() const { return buildingName; }
    bool BuildingStatsText() const { return buildingStatsText; }
    // The saved record; none before the building's group has opened.
    BuildingPlayerData* PlayerData() const;
    BaseBuildingUpgrade* CurrentUpgrade() const { return currentUpgrade.Get(); }
    ui::MetaTaskIcon* TaskIcon() const;
    engine::Transform* FocusTargetTransform() const;
    bool IsMaxLevel() const;
    // The number of levels (entries), the finished look included.
    int MaxUpgradeLevel() const { return int(buildingUpgrades.size()); }
    // The steps of the level at that index; none beyond the levels or for the finished look.
    const UpgradeStepsData* GetUpgradeStepsData(int upgradeLevel) const;
    BaseBuildingGroup* Group() const;
    int AreaId() const;

    // Brings the saved record inside the building's content (a level it has, a step within that level),
    // with a log line: a damaged record or content downloaded anew with fewer levels or steps. A step past
    // its level's end counts as the level done.
    void FitRecordToContent();
    // A record at level 0, step 0 for a building the area's record does not know yet, with its first
    // task reported started. The caller adds it to the area's record.
    BuildingPlayerData CreateDefaultData() const;
    // The dust over a building that was just built (level 1).
    void PlaySmokeFX();
    void OnMaxUprgadeLoaded();

    // --- The building's story (told by the conversations its steps name) ---
    // The conversations of the level's first maxStep steps (all of them when maxStep reaches the step
    // count), a separator after each, but none at the end; steps without a written conversation add nothing.
    story::DialogueList GetConversationsFromUpgrade(const NormalUpgrade& level, int maxStep) const;
    // Everything told before step stepIndex of level upgradeLevel: every earlier level whole, then that
    // level's first stepIndex steps. The form without arguments reads the saved level and step.
    story::DialogueList GetFinishedTaskConversation() const;
    story::DialogueList GetFinishedTaskConversation(int upgradeLevel, int stepIndex) const;
    // The card of the building's open step; none for a finished building.
    std::shared_ptr<story::RunningMetaTaskDialogueData> GetRunningTaskDialogueData();

    bool isLastAreaBuilding = false;
    int buildingId = 0;
    std::string buildingName;
    bool buildingStatsText = true;
    engine::Ref<BaseBuildingUpgrade> currentUpgrade;
    std::vector<engine::Ref<BaseBuildingUpgrade>> buildingUpgrades;
    bool doSmokeFX = true;
    engine::Ref<BaseBuildingGroup> buildingGroup;

protected:
    bool WantsUpdate() const override { return false; }
};

class UpgradableBuilding : public BaseBuilding {
public:
    void Initialize(BaseBuildingGroup* group) override;
    void UpdateLevel() override;
    void CompleteUpgrade(Action onComplete) override;
    void ShowTaskIcon() override;
    void HideTaskIcon() override;
    std::vector<RequiredMaterialData> GetRemainRequiredMaterialsData() const override;
    bool CanUpgrade() const override;

private:
    // The decorations of every level up to and including `level`, shown at once.
    void ShowDecorationForPreviousLevels(int level);
};

}  // namespace dunmere::town
