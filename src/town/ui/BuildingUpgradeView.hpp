// The town's building popups: the upgrade popup in which the player pays a building's current step (its
// costs with what the player holds, its rewards, the step bar and the build button, grey while the step
// cannot be paid), and the popup of a finished building. Both stand at their building on the screen and
// follow it while the camera moves, kept inside the safe area.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/ui/BaseView.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::ui {
class Text;
class Button;
class RectTransform;
}

namespace dunmere::town {
class BaseMetaUpgradeCost;
}

namespace dunmere::town::ui {

// Where a building's popup stands: under the building when it fits there, else over it, always inside the
// safe area and below the top bar. Gaps are world units from the building's anchor; padding and the top
// bar's band are canvas units.
struct PopupPlacement {
    float gapBelow = 1.4f;
    float gapAbove = 1.8f;
    float padding = 24;
    float topReserve = 170;
    // Places `panel` (a child of the full-screen `parent`) at the anchor as the town camera shows it.
    void Place(engine::ui::RectTransform& panel, engine::ui::RectTransform& parent, const engine::Transform& anchor) const;
};

// One cost cell: the cost's picture, "value" for coins or "held/value" for the rest, and a tick filled by
// how much of it is held.
class MetaUpgradeCostView : public engine::Component {
public:
    void SetView(const BaseMetaUpgradeCost& upgradeCost);
    void ShowView();
    void HideView();
    engine::Ref<engine::ui::Image> costImage;
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::ui::Image> rightTick;
    float tickFill = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

// One reward cell: the reward's picture and amount.
class MetaRewardView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;

protected:
    bool WantsUpdate() const override { return false; }
};

class BuildingUpgradeView : public frame::ui::BaseView {
public:
    BuildingUpgradeView() {
        blockRayCast = true;
        // The coin counter stands over the veil, so the player sees what they have against the costs.
        showTopbar = showCoins = true;
    }

    void Show(const UpgradeStepsData* upgradeStepsData, BaseBuilding* building, PayAction updateDataAction,
              std::function<void()> onTaskComplete);
    using BaseView::Show;
    void OnBuildClick();
    void OnGreyBuildClick();
    void OnCloseClick();
    // The help button: the help popup opens over this one.
    void OnInfoClick();
    // The story button: the building's chat opens over the popup, which stays open under it.
    void OnConversationClick();

    const std::string& ButtonText() const { return buttonText; }
    bool IsPaying() const { return paying_; }
    engine::GameObject* BuildButton() const;
    BaseBuilding* Building() const;

    engine::Ref<engine::ui::Text> buildingNameText, buildingLevelStatsText, buildText, disableBuildText, stepStatsText;
    engine::Ref<engine::GameObject> buildButton, disableBuild, fillbarParent;
    engine::Ref<engine::ui::Button> storyButton;  // live once the building has told something
    engine::Ref<frame::ui::RectFillBar> stepsProgressbar;
    engine::Ref<engine::ui::Image> buyIcon, buildIcon, heroIcon;
    std::vector<engine::Ref<MetaUpgradeCostView>> upgradeCostViews;
    std::vector<engine::Ref<MetaRewardView>> rewardViews;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<BaseBuilding> building;
    PopupPlacement placement;
    bool canShowTaskIconOnHide = false;
    float costCellGap = 290, rewardCellGap = 220;  // canvas units between the centres of shown cells
    std::string buttonText;

protected:
    void OnHideStart() override;
    void OnViewHideDone() override;
    // Life cycle: every frame while open, after the camera's move of that frame: stays at the building.
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    void PlaceAtBuilding();
    void SetView();
    void SetTitleImage(int iconId);
    void SetProgressbar();
    void SetBuildButtonSprite(bool enabled);

    const UpgradeStepsData* upgradeStepsData_ = nullptr;
    PayAction updateDataAction_;
    std::function<void()> onTaskComplete_;
    bool paying_ = false;
};

class AllUpgradeDoneView : public frame::ui::BaseView {
public:
    AllUpgradeDoneView() { blockRayCast = true; }
    void Show(BaseBuilding* building);
    using BaseView::Show;
    void OnCloseClick() { Hide(); }
    // The story button: the popup closes and the building's chat opens.
    void OnConversationClick();

    engine::Ref<engine::ui::Text> buildingNameText;
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ui::Button> storyButton;
    engine::Ref<BaseBuilding> building;
    PopupPlacement placement{2.6f, 0.6f, 24, 170};

protected:
    void OnViewHideDone() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    void PlaceAtBuilding();
};

}  // namespace dunmere::town::ui
