#include "frame/ui/HomeView.hpp"

#include "frame/GameManager.hpp"

namespace dunmere::frame::ui {

void HomeView::OnPlayButtonClick() {
    if (auto* game = GameManager::Instance()) game->LoadGameplay();
}

}  // namespace dunmere::frame::ui
