// RewardRoadSlotView is one step in the reward road's step lists: its number, its reward (greyed once paid),
// a bar and the marks of the current and the completed steps.
#pragma once

#include <vector>

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::frame::ui {
class ScrollRectEnsureVisible;
}
namespace dunmere::liveops {
struct RewardRoadEventData;
}

namespace dunmere::liveops::ui {

class RewardRoadSlotView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> currentTarget;
    engine::Ref<engine::GameObject> rewardGlow;  // may be none
    engine::Ref<engine::ui::Text> levelText;
    bool isDynamicSprite = true;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::GameObject> unComplete, complete, completeBG;
    engine::Ref<frame::ui::RectFillBar> fillBar;
    economy::RewardPtr rewardData;

    void ShowSlotView(int index, economy::RewardPtr reward);
    void SetRewardStatus(bool isCurrent, bool isCompleted);
    void SetReward(bool isCompleted);

    // The step list of both road popups: a slot per step of the theme (the others hidden), the steps before
    // `levelIndex` completed and the one at it current.
    static void SetSteps(const std::vector<engine::Ref<RewardRoadSlotView>>& slots, const RewardRoadEventData& theme, int levelIndex);
    // Centres the current step: at once at the list's end when it is the last slot or beyond, else after a
    // short wait with a glide.
    static void ScrollToCurrent(frame::ui::ScrollRectEnsureVisible* scroll, const std::vector<engine::Ref<RewardRoadSlotView>>& slots,
                                int levelIndex);
    static constexpr double SCROLL_WAIT_SECONDS = 0.2;
    static constexpr float SCROLL_SECONDS = 0.6f;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::liveops::ui
