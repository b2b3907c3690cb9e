// WeeklyRewardView is the weekly reward track inside the daily task popup: one slot per milestone of the
// week's set and the countdown to the week's end. It is not shown once every milestone is reached, and
// hides itself when less than two seconds of the week are left.
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::orders::ui {

class WeeklyRewardSlotView;

class WeeklyRewardView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    std::vector<engine::Ref<WeeklyRewardSlotView>> weeklyRewardSlotViews;  // at least the largest set's milestones

    std::vector<WeeklyTask> weeklyTasks;  // the milestones shown

    void SetView();
    void Hide();

    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool paused, platform::TimeSpan duration);

protected:
    void OnDestroy() override { Unsubscribe(); }
    bool WantsUpdate() const override { return false; }

private:
    void SetRewards();
    void Unsubscribe();
};

}  // namespace dunmere::orders::ui
