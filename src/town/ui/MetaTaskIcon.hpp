// The town's world-space icons: the task icon that floats over a building with an open step (green when
// the step can be paid, brown otherwise, with a bar of the coins held against the step's coins), and the
// click icon over a finished building.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::town {
class BaseBuilding;
struct UpgradeStepsData;
}

namespace dunmere::town::ui {

// Pays the step; false when a cost fell short and nothing changed.
using PayAction = std::function<bool()>;

class MetaTaskIcon : public engine::Component {
public:
    void SetView(BaseBuilding* building, const UpgradeStepsData* upgradeStepsData, PayAction updateDataAction,
                 std::function<void()> onTaskComplete);
    void ShowIcon();
    void HideIcon();
    bool IsShown() const;
    // The icon's button: the popup opens and the camera glides to the building.
    void OnClick();
    void OpenBuildingUpgradeView();

    engine::Ref<engine::GameObject> brownBG, greenBG;
    engine::Ref<engine::ui::Image> taskIconImage;
    engine::Ref<frame::ui::RectFillBar> fillBar;
    // The object switched on and off (the icon's canvas); this component's own when unset.
    engine::Ref<engine::GameObject> iconRoot;
    int requiredCoin = 0;

private:
    void UpdateBackground();
    void UpdateProgressBar();

    const UpgradeStepsData* upgradeStepsData_ = nullptr;
    engine::Ref<BaseBuilding> building_;
    PayAction updateDataAction_;
    std::function<void()> onTaskComplete_;

protected:
    bool WantsUpdate() const override { return false; }
};

class BuildingClickIcon : public engine::Component {
public:
    void Show(BaseBuilding* building);
    void OnClick();
    engine::Ref<BaseBuilding> building;
    engine::Ref<engine::GameObject> iconRoot;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::town::ui
