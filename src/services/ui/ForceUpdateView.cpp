/*
 * Stores the link before the base view opens, so the update button has it from the start.
 */
#include "services/ui/ForceUpdateView.hpp"

#include "platform/Platform.hpp"

namespace dunmere::services::ui {

void ForceUpdateView::Show(const std::string& link) {
    gameLink = link;
    BaseView::Show();
}

void ForceUpdateView::OnUpdateClick() { platform::Platform::Links().OpenStorePage(gameLink); }

}  // namespace dunmere::services::ui
