// The economy's popups, which show what the player has just been given or will be given and never credit
// anything themselves: the level-up popup, the player-level popup (level, XP progress and the next level's
// rewards), the chest claim popup for an opened reward chest, and the rewards-received popup after a
// purchase or claim. Their claim buttons fly each reward from the widget that shows it, once per showing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/XPLevelUpRewards.hpp"
#include "economy/BaseReward.hpp"
#include "economy/chests/ChestManager.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}
namespace dunmere::engine::ui {
class Button;
class Image;
class Text;
}

namespace dunmere::economy::ui {

class FlightParticles;
class RewardView;
class UIPerfectFill;

// The reward widgets of a popup, a fixed list placed in the scene.
struct RewardViews {
    std::vector<engine::Ref<RewardView>> views;

    // Hides every widget, then shows reward i in widget i; rewards beyond the widgets are not shown.
    void Set(const RewardList& rewards);
    void Reset();
    // Each shown reward flies from its widget, as an interface animation.
    void PlayAnimations(const RewardList& rewards) const;
    std::vector<const engine::Transform*> Transforms() const;
};

class LevelUpView : public frame::ui::BaseView {
public:
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> levelAchievedText;
    engine::Ref<engine::ui::Button> wellDoneButton;
    RewardViews rewardViews;
    data::XPLevelUpReward xpLevelReward;
    // The celebration once the popup has opened: a burst of sparkles and a punch of the star.
    engine::Ref<FlightParticles> celebration;
    engine::Ref<engine::Transform> star;
    static constexpr float STAR_PUNCH = 0.35f, STAR_PUNCH_SECONDS = 0.55f;

    using BaseView::Show;
    // Shows the rewards of the stored (0-based) level, which have already been granted.
    void Show(int level);
    void OnWellDoneClick();

protected:
    void OnViewShowDone() override;
    // A chest among the level's rewards was opened when the level was paid; its claim popup follows.
    void OnViewHideDone() override;
};

class PlayerLevelView : public frame::ui::BaseView {
public:
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> xpStatsText;
    engine::Ref<UIPerfectFill> perfectFill;
    RewardViews rewardViews;
    data::XPLevelUpReward unlockRewards;

    // The shown level, "xp/target", the bar, and what the next level-up will pay.
    void Show(std::function<void()> action = {}) override;
};

// What the chest claim and the rewards-received popups share: a claim button that flies the shown
// rewards once per showing, and the hand-over to the chest manager when the popup has hidden, so opened
// chests waiting in its queue are shown one after another.
class RewardClaimPopup : public frame::ui::BaseView {
public:
    engine::Ref<engine::ui::Button> claimButton;
    RewardViews rewardViews;
    RewardList rewards;
    std::function<void()> onHideComplete;

    void OnClaimClick();

protected:
    void ShowRewards(const RewardList& shown, std::function<void()> onHide);
    void OnViewShowDone() override;
    void OnHideStart() override;
    void OnViewHideDone() override;
};

class ChestRewardClaimView : public RewardClaimPopup {
public:
    engine::Ref<engine::ui::Image> chestSprite;

    using BaseView::Show;
    void Show(const chests::PendingChest& pendingChest, std::function<void()> onHide);
    void PlayChestBlastSFX();

protected:
    // The chest bursts open as its popup opens (also when it had waited in the view queue).
    void OnShowStart() override;
};

class PurchaseSuccessView : public RewardClaimPopup {
public:
    std::vector<engine::Ref<engine::GameObject>> rows;

    using BaseView::Show;
    void Show(const RewardList& rewardDatas, std::function<void()> onHide);
    // Row i is shown while i < ceil((n + 1) / 3).
    void SetRowVisibility(int n);
    void OnTapToClaimClick() { OnClaimClick(); }
};

}  // namespace dunmere::economy::ui
