// GamePlayView is the board screen laid over the board: the order strip and its neighbours on top, the
// info panel and the buttons below, and the button back to the town, whose highlight tells the player
// that a building task can be done. Other parts of the game reach the board's interface through it.
#pragma once

#include <functional>
#include <string>

#include "engine/Routine.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::board::ui {

class GamePlayView : public frame::ui::BaseView {
public:
    inline static constexpr double FIRST_TASK_CHECK_SECONDS = 1.5;
    inline static constexpr double TASK_RECHECK_SECONDS = 0.1;
    // With more coins than this, a player who has not been shown the way to the town is.
    inline static constexpr int TASK_TUTORIAL_COINS = 24;

    GamePlayView() {
        canAddInOpenView = false;  // the board's base screen, not a popup
        enableBackButton = false;
    }

    // --- Scene data ---
    engine::Ref<engine::GameObject> orderEmptyView;  // shown by the orders while there is none
    engine::Ref<engine::GameObject> gameOrderViews;  // the order strip
    engine::Ref<engine::GameObject> infoPanel;       // the strip the item info panel is built in
    engine::Ref<engine::GameObject> storage;         // the storage button's place
    engine::Ref<engine::GameObject> backButton;      // the button back to the town
    engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;  // the order strip's row
    engine::Ref<engine::GameObject> dailyTaskIcon;
    engine::Ref<engine::motion::Animator> highlightMapbtnAnimator;
    std::string highlightMapbtnAnimationName;
    engine::Ref<engine::GameObject> rightPanelParent;  // parent of the right-side event icons
    // A town task can be done now (as last checked).
    bool canPerformAnyTask = false;

    // The back button and the back key on the board: commits a pending sale or removal, reports the exit
    // and returns to the town.
    void OnBackButtonClick();
    // Re-checks, a moment later, whether the way back to the town should be highlighted (after an order
    // is served or a material collected).
    void CheckForTaskPerform();
    // Highlights the back button when a town task can be done; before the player has been led to the
    // town, a purse of 25 coins or more starts that tutorial and shows the button.
    void CheckCanPerformAnyTask();
    // Re-lays the order strip every frame for `animationTime` seconds after `waitTime`, then runs the
    // action, so cards entering or leaving the strip push their neighbours smoothly.
    void LayoutAdjustAnimation(float animationTime, float waitTime, std::function<void()> action = {});
    // Puts an event icon under the right-side panel, keeping its local position, rotation and scale.
    void AddRightSideIcon(engine::Transform& iconTransform);
    void DoHighlightFX();

protected:
    // First frame: the back button shows only once the player has been led to the town.
    void Start() override;
    // Every time the screen is switched on, the highlight is checked a little later.
    void OnEnable() override;

private:
    engine::Routine ScaleOutAnimation(float animationTime, float waitTime, std::function<void()> action);
    void CheckLater(double seconds);
};

}  // namespace dunmere::board::ui
