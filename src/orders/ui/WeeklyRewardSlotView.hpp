// WeeklyRewardSlotView is one milestone of the weekly track in the daily task popup: its target, its
// reward (or, once reached, the reached mark with the reward's picture and amount), and the bar from the
// previous milestone to this one, with the week's points on the milestone being worked towards.
#pragma once

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}
namespace dunmere::economy::ui {
class DynamicRewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::orders::ui {

class WeeklyRewardSlotView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<economy::ui::DynamicRewardView> rewardView;
    engine::Ref<frame::ui::RectFillBar> fillBar;
    engine::Ref<engine::GameObject> claimedGO;
    engine::Ref<engine::ui::Image> claimedChest;
    engine::Ref<engine::ui::Text> claimedChestQuantity;

    int checkPoint = 0;          // this milestone's target
    int previousCheckPoint = 0;  // the one before (0 for the first)

    void ShowSlotView(int previousCheckPoint, int checkPoint, const economy::RewardPtr& reward);
    // The current slot's bar and points read the week's progress.
    void SetRewardStatus(bool isCurrent, bool isCompleted, int progress);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::orders::ui
