// DailyTaskIcon is the daily challenge's widget on the board screen: how many of the set's tasks are done
// ("{0}/{1}" and a bar), the countdown to the next set, the set's final reward, and three looks: running,
// claimable (the claim button pays the final reward) and the next set's wait once the reward is claimed.
// A tap opens the daily task popup. It lives and dies with the board scene.
#pragma once

#include "engine/Component.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Text;
}
namespace dunmere::economy::ui {
class DynamicRewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::orders::ui {

class DailyTaskIcon : public engine::Component {
public:
    // A second tap within this time opens nothing.
    inline static constexpr double CLICK_COOLDOWN = 0.5;

    // --- Scene data ---
    engine::Ref<engine::ui::Text> taskStatsText;
    engine::Ref<engine::GameObject> finalRewardClaimGO;  // the claimable look, with the claim button
    engine::Ref<engine::GameObject> currentActiveGO;     // the running look
    engine::Ref<engine::ui::Text> _timerText;
    engine::Ref<frame::ui::RectFillBar> fillBar;
    engine::Ref<engine::GameObject> nextTaskGO;  // the next set's look
    engine::Ref<engine::ui::Text> nextTaskTimerText;
    engine::Ref<economy::ui::DynamicRewardView> rewardView;
    bool canClick = true;

    // The board screen's icon; none while the board is not loaded.
    static DailyTaskIcon* Current();

    // Refreshes the bar and the look, subscribes (or unsubscribes) the countdown, shows (or hides) the icon.
    void SetIconVisibility(bool isShow);
    void UpdateProgressbar();
    void SetTaskIconState();
    void SetClaimAbleIcon();
    void SetNextDayTaskUI();
    void SetRunningTaskIcon();
    void SetFinalReward();
    void OnClaimButtonClick();
    void OnClick();

    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool paused, platform::TimeSpan duration);

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Unsubscribe();
};

}  // namespace dunmere::orders::ui
