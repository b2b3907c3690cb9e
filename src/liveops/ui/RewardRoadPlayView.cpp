/*
 * Prepares the popup's countdown and steps before the base class shows it, scrolls to the current
 * step when the show starts, and loads the board on play.
 */
#include "liveops/ui/RewardRoadPlayView.hpp"

#include "frame/GameManager.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::liveops::ui {

void RewardRoadPlayView::Show(std::function<void()> action) {
    StartCountdown();
    SetAllRewardProgressViewData();
    BaseView::Show(std::move(action));
}

void RewardRoadPlayView::OnShowStart() {
    BaseView::OnShowStart();
    SetScrollView();
}

void RewardRoadPlayView::OnPlayClick() {
    auto* game = frame::GameManager::Instance();
    if (!game || game->IsGameplayRunning()) return;
    engine::Ref<RewardRoadPlayView> self(this);
    // The delayed close runs on the shared runner, and it checks that the view still exists and is
    // active, as the player may have closed it within the half second.
    if (auto* runner = frame::CoroutineRunner::Instance())
        runner->Wait(CLOSE_AFTER_PLAY_SECONDS, [self] {
            if (auto* view = self.Get(); view && view->IsActive()) view->Hide();
        });
    game->LoadGameplay();
}

}  // namespace dunmere::liveops::ui
