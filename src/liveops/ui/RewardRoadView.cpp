/*
 * Fills the progress popup from the event manager, then opens it. Show starts the countdown and
 * sets the texts and slots first, and passes the scroll to BaseView::Show as its action, held
 * through a Ref in case the view is gone by then.
 */
#include "liveops/ui/RewardRoadView.hpp"

#include <spdlog/fmt/fmt.h>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "liveops/RewardRoadEventManager.hpp"

namespace dunmere::liveops::ui {

void RewardRoadView::Show(std::function<void()>) {
    StartCountdown();
    SetView();
    engine::Ref<RewardRoadView> self(this);
    BaseView::Show([self] {
        if (auto* view = self.Get()) view->SetScrollView();
    });
}

void RewardRoadView::SetView() {
    SetCurrentProgressViewData();
    SetAllRewardProgressViewData();
}

void RewardRoadView::SetCurrentProgressViewData() {
    auto* manager = RewardRoadEventManager::Instance();
    if (!manager) return;
    auto* reward = targetRewardView.Get();
    const RewardRoadEventTargetData* step = manager->GetCurrentEventTargetData();
    // A missing step is shown as completed too, which also keeps step from being read as null
    // below.
    if (manager->IsCompleted() || !step) {
        if (auto* text = progressText.Get()) text->SetText(COMPLETED_TEXT);
        if (auto* bar = fillbar.Get()) bar->Fill(1);
        if (reward) reward->HideView();
        return;
    }
    if (auto* text = progressText.Get()) text->SetText(fmt::format("{}/{}", manager->EarnedPoints(), step->targetPoints));
    // 30 points of 50 give "30/50" and a bar at 0.6.
    if (auto* bar = fillbar.Get()) bar->Fill(float(manager->EarnedPoints()) / float(step->targetPoints));
    if (reward && step->targetReward) {
        reward->SetReward(*step->targetReward, "");
        reward->ShowView();
    }
}

}  // namespace dunmere::liveops::ui
