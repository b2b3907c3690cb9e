// DailyTaskItemView is one row of the daily task popup: the task's picture, name and target, its progress
// bar and "{0}/{1}", its reward and weekly points, in the running look or the claimed look.
#pragma once

#include "engine/Component.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/daily/DailyTaskData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class CanvasGroup;
class Image;
class Text;
}
namespace dunmere::economy::ui {
class RewardView;
class UIPerfectFill;
}


namespace dunmere::orders::ui {

class DailyTaskItemView : public engine::Component {
public:
    orders::TaskState TaskState = orders::TaskState::Running;
    orders::TaskId TaskId = orders::TaskId::None;
    int slotIndex = 0;
    int SlotIndex() const { return slotIndex; }

    // --- Scene data ---
    engine::Ref<engine::GameObject> runningState, claimedState;  // the two backgrounds
    engine::Ref<engine::GameObject> taskPerent;                  // the row's content
    engine::Ref<engine::ui::Text> _taskText, _taskProgressText;
    engine::Ref<engine::ui::Image> _taskImage;
    engine::Ref<economy::ui::RewardView> _rewardView;
    engine::Ref<economy::ui::UIPerfectFill> perfectFill;
    engine::Ref<engine::ui::Text> runningWeeklyPointText;
    engine::Ref<engine::GameObject> runningWeeklyPointGO;
    engine::Ref<engine::ui::Text> _taskClaimedText;
    engine::Ref<engine::ui::Image> _taskClaimedImage;
    engine::Ref<economy::ui::RewardView> _rewardViewClaimed;
    engine::Ref<engine::ui::Text> claimedWeeklyPointText;
    engine::Ref<engine::GameObject> claimedWeeklyPointGO;
    engine::Ref<engine::ui::CanvasGroup> _cg;

    // --- State ---
    DailyTaskData taskData;  // a copy: remote configuration may rebuild the asset while the popup is open
    TaskPlayerData _taskPlayerData;
    int _currentTaskProgress = 0, _totalTaskProgress = 0;

    // Fills the row for task `slotIndex` of the set with its saved entry and shows it.
    void SetView(int slotIndex, const DailyTaskData& taskData, const TaskPlayerData& entry);
    void Hide();

protected:
    bool WantsUpdate() const override { return false; }

private:
    // One look's content: the reward, the task's picture, "{name} {target}", "+points".
    void FillContent(economy::ui::RewardView* reward, engine::ui::Image* image, engine::ui::Text* text,
                     engine::ui::Text* points, engine::GameObject* pointsGO);
};

}  // namespace dunmere::orders::ui
