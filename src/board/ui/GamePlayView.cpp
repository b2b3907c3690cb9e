/*
 * Decides when the way back to the town is shown and highlighted, leaves the board, and re-lays
 * the order strip while cards move. Both delayed checks go through CheckLater and end in
 * CheckCanPerformAnyTask, whose stored answer is also what OnBackButtonClick reports on leaving.
 * Until the CompleteTask1 tutorial is complete, that check looks at the coin balance instead of
 * the town's tasks.
 */
#include "board/ui/GamePlayView.hpp"

#include "board/BoardItemHandler.hpp"
#include "board/BoardServices.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/AreaManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::ui {

namespace {
// Without a tutorial manager the tutorial counts as complete, so the back button shows and the
// town's tasks are checked.
bool TownTutorialComplete() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return !tutorials || tutorials->IsTutorialComplete(tutorial::TutorialType::CompleteTask1);
}
}  // namespace

void GamePlayView::Start() {
    if (auto* button = backButton.Get()) button->SetActive(TownTutorialComplete());
}

void GamePlayView::OnEnable() { CheckLater(FIRST_TASK_CHECK_SECONDS); }

void GamePlayView::CheckForTaskPerform() { CheckLater(TASK_RECHECK_SECONDS); }

void GamePlayView::CheckLater(double seconds) {
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) return;
    // The runner outlives the board scene; the screen may be gone when the wait ends.
    runner->Wait(seconds, [self = engine::Ref<GamePlayView>(this)] {
        if (auto* view = self.Get()) view->CheckCanPerformAnyTask();
    });
}

void GamePlayView::CheckCanPerformAnyTask() {
    if (TownTutorialComplete()) {
        auto* town = town::AreaManager::Instance();
        canPerformAnyTask = town && town->CanPerformAnyTask();
        if (canPerformAnyTask) DoHighlightFX();
        return;
    }
    const auto* coins = frame::DataManager::Coin();
    // This branch leaves canPerformAnyTask as it was, so leaving the board afterwards reports the
    // last stored answer, which is false at first.
    if (!coins || coins->Value() <= TASK_TUTORIAL_COINS) return;
    if (auto* tutorials = tutorial::TutorialManager::Instance())
        tutorials->StartTutorial(tutorial::TutorialType::CompleteTask1);
    if (auto* button = backButton.Get()) button->SetActive(true);
    DoHighlightFX();
}

void GamePlayView::DoHighlightFX() {
    if (auto* animator = highlightMapbtnAnimator.Get()) animator->Play(highlightMapbtnAnimationName);
}

void GamePlayView::OnBackButtonClick() {
    if (auto* items = BoardItemHandler::Instance()) items->ClearDeletedItem();
    services::OnLeaveBoard(canPerformAnyTask);
    if (auto* game = frame::GameManager::Instance()) game->LoadMetaGame();
}

void GamePlayView::LayoutAdjustAnimation(float animationTime, float waitTime, std::function<void()> action) {
    StartRoutine(ScaleOutAnimation(animationTime, waitTime, std::move(action)));
}

engine::Routine GamePlayView::ScaleOutAnimation(float animationTime, float waitTime, std::function<void()> action) {
    if (waitTime > 0) co_await engine::WaitSeconds{waitTime};
    float progress = 0;
    while (progress < 1) {
        // With animationTime 0.5 and frames of 0.125 s, progress grows by 0.25 a frame and the row
        // is laid out four times. A zero or negative time jumps to 1, which gives a single rebuild
        // and avoids the division.
        progress = animationTime > 0 ? progress + float(engine::Time::deltaTime) / animationTime : 1.f;
        if (auto* row = horizontalLayoutGroup.Get())
            if (auto* rect = engine::ui::RectTransform::Of(row->gameObject()))
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        // The wait also follows the last rebuild, so the action runs one frame after it. A missing
        // row skips only the rebuild, and the action still runs on time.
        co_await engine::NextFrame{};
    }
    if (action) action();
}

void GamePlayView::AddRightSideIcon(engine::Transform& iconTransform) {
    engine::GameObject* panel = rightPanelParent.Get();
    if (!panel) return;
    // Read before SetParent and written back after it, so the icon keeps its local placement
    // whatever the change of parent does to these values.
    const engine::Vec3 position = iconTransform.localPosition, scale = iconTransform.localScale;
    const float rotation = iconTransform.localRotation;
    iconTransform.gameObject().SetParent(panel);
    iconTransform.localPosition = position;
    iconTransform.localRotation = rotation;
    iconTransform.localScale = scale;
}

}  // namespace dunmere::board::ui
