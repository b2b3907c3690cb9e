/*
 * Turns a back key press into one delayed action. The tutorial's hold is tested at the press,
 * while the open views and the game state are read after the delay, as they stand by then.
 */
#include "frame/ui/GlobalUIManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::frame::ui {

void GlobalUIManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Back)) return;
    if (HomeNeighbours::IsBackKeyHeldByTutorial()) return;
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
        // An open entry uses up the press even when its view refuses to close, so the board and
        // quit steps below need an empty list.
        return;
    }
    auto* game = GameManager::Instance();
    if (!game || !HomeNeighbours::IsFirstTaskTutorialComplete()) return;
    if (game->gameState == GameState::Gameplay) {
        auto* transition = GetView<TransitionView>();
        // An active transition swallows the press.
        if (transition && transition->gameObject().activeInHierarchy()) return;
        HomeNeighbours::PressBoardBackButton();
        return;
    }
    ShowView<GameQuitView>();
}

}  // namespace dunmere::frame::ui
