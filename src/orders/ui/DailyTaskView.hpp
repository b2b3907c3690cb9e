// DailyTaskView is the daily challenge's popup on the board: the set's picture, its rows sorted ready to
// claim, running, then claimed; how many tasks are done (or "Completed" once the final reward is claimed),
// the countdown to the next set, the final reward, and the weekly reward track beneath. It closes itself
// when the set has less than two seconds left.
#pragma once

#include <vector>

#include "frame/ui/BaseView.hpp"
#include "orders/ui/DailyTaskItemView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
class VerticalLayoutGroup;
}
namespace dunmere::economy::ui {
class DynamicRewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
class ScrollRectEnsureVisible;
}

namespace dunmere::orders::ui {

class WeeklyRewardView;

class DailyTaskView : public frame::ui::BaseView {
public:
    inline static constexpr float CENTER_SECONDS = 0.5f;
    inline static constexpr const char* COMPLETED_TEXT = "Completed";

    // --- Scene data ---
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::ui::Text> taskStatsText;
    engine::Ref<engine::ui::Text> _timerText;
    engine::Ref<frame::ui::RectFillBar> perfectFill;
    engine::Ref<engine::ui::Image> _taskSprite;
    engine::Ref<engine::GameObject> glowGO;
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRectEnsureVisible;
    engine::Ref<WeeklyRewardView> weeklyRewardView;
    std::vector<engine::Ref<DailyTaskItemView>> sortedTaskViews;  // the rows, in their shown order
    engine::Ref<economy::ui::DynamicRewardView> rewardView;       // the final reward
    engine::Ref<engine::GameObject> claimButton;                  // shown while the final reward waits

    int claimedTaskCount = 0;
    int totalTask = 0;

    void Show(std::function<void()> action = {}) override;
    void Hide() override;
    void UpdateProgressbar();
    // Pays the waiting final reward (the popup then closes); the icon's claim button does the same.
    void OnClaimButtonClick();
    // Ready-to-claim rows first, then running ones, then claimed ones, each group in list order; every
    // row (shown or not) takes its place among the siblings.
    void SortTask();

    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool paused, platform::TimeSpan duration);

protected:
    void OnViewShowDone() override;
    void OnViewDestroy() override;

private:
    void Unsubscribe();
};

}  // namespace dunmere::orders::ui
