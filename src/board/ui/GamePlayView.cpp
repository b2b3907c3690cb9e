#include "board/ui/GamePlayView.hpp"

#include "frame/GameManager.hpp"

namespace dunmere::board::ui {

void GamePlayView::OnBackButtonClick() {
    if (auto* game = frame::GameManager::Instance()) game->LoadMetaGame();
}

}  // namespace dunmere::board::ui
