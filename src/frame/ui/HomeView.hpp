// HomeView is the town's main screen: the play button to the board, the collections button with its
// badge, the settings and storage buttons, a left and a right panel for the event and offer icons added
// at run time, and the bottom row placed between the board's and the icons' reference points.
#pragma once

#include <string>

#include "engine/Math.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class RectTransform;
}

namespace dunmere::frame::ui {

class HomeView : public BaseView {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::RectTransform> playButton;       // target of reward flights and the play nudge
    engine::Ref<engine::ui::RectTransform> discoveryButton;  // target of the discovery nudge
    engine::Ref<engine::ui::RectTransform> rightPanel;       // with a layout group
    engine::Ref<engine::ui::RectTransform> leftPanel;        // with a layout group
    engine::Ref<engine::ui::RectTransform> bottomPanel;
    engine::Ref<engine::ui::RectTransform> iconBottomPoint;
    engine::Ref<engine::ui::RectTransform> boardBottomPoint;
    engine::Ref<engine::GameObject> discoveryNotifIcon;
    engine::Ref<engine::motion::Animator> animator;
    std::string offerInAnimation = "offerInAnimation";
    std::string offerOutAnimation = "offerOutAnimation";

    HomeView() {
        canAddInOpenView = false;  // the town's base screen, not a popup
        enableBackButton = false;
    }

    // Places the bottom row, opens as every view does, then lays out the right and the left panel.
    void Show(std::function<void()> callback = {}) override;

    bool IsRewardClaimPending() const;
    // The badge shows exactly when a discovery waits to be claimed.
    void SetDiscoveryNotification();
    void SetDiscoveryNotification(bool isShow);

    // Places an icon under a panel without keeping its world position.
    void AddLeftSideIcon(engine::GameObject& icon);
    void AddRightSideIcon(engine::GameObject& icon);
    void ShowSideIcons();
    void HideSideIcons();
    // Halfway between the board's and the icons' bottom points, in world space.
    engine::Vec3 GetMidPositon() const;

    // --- Buttons: each first closes the town's upgrade views and shows the running tasks' icons ---
    void OnPlayButtonClick();
    void OnDiscoveryClick();
    void OnSettingsClick();
    void OnStorageButtonClick();

protected:
    // Life cycle: Start in the view's first frame: follows the unclaimed discoveries with the badge.
    void Start() override;
    void OnHideStart() override;

private:
    void SetBottomIconPositions();
    static void RefreshLayout(engine::ui::RectTransform* panel);
    static void BeforeButtonAction();
    static void AddSideIcon(engine::ui::RectTransform* panel, engine::GameObject& icon);
};

}  // namespace dunmere::frame::ui
