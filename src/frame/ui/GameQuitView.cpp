/*
 * Logs the choice, hides the view, then runs the quit action if set.
 */
#include "frame/ui/GameQuitView.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::frame::ui {

void GameQuitView::OnQuitClick() {
    spdlog::info("Player chose to quit");
    Hide();
    if (quitAction) quitAction();
}

}  // namespace dunmere::frame::ui
