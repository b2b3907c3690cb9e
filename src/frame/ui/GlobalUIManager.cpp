#include "frame/ui/GlobalUIManager.hpp"

#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::frame::ui {

void GlobalUIManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Back)) return;
    auto* tutorials = tutorial::TutorialManager::Instance();
    if (!tutorials || tutorials->IsTutorialRunning()) return;
    engine::Ref<GlobalUIManager> self(this);
    if (auto* runner = CoroutineRunner::Instance())
        runner->Wait(BackKeyDelay, [self] {
            if (GlobalUIManager* g = self.Get()) g->HideLastOpenView();
        });
}

void GlobalUIManager::HideLastOpenView() {
    auto& open = BaseView::openView();
    if (!open.empty()) {
        BaseView* top = open.back().Get();
        if (top && top->AllowBackButton()) top->Hide();
        return;
    }
    auto* game = GameManager::Instance();
    auto* tutorials = tutorial::TutorialManager::Instance();
    if (!game || !tutorials || !tutorials->IsTutorialComplete(tutorial::TutorialType::CompleteTask1)) return;
    if (game->gameState == GameState::Gameplay) {
        auto* transition = GetView<TransitionView>();
        if (transition && transition->gameObject().activeInHierarchy()) return;
        auto* board = board::ui::GameplayUIManager::Instance();
        if (auto* screen = board ? board->GetView<board::ui::GamePlayView>() : nullptr) screen->OnBackButtonClick();
        return;
    }
    ShowView<GameQuitView>();
}

}  // namespace dunmere::frame::ui
