/*
 * Keeps the link for the update button and holds the close action until the view starts to hide.
 */
#include "services/ui/NudgeUpdateView.hpp"

#include "platform/Platform.hpp"

namespace dunmere::services::ui {

void NudgeUpdateView::Show(const std::string& link, std::function<void()> closeAction) {
    gameLink = link;
    onClose_ = std::move(closeAction);
    BaseView::Show();
}

void NudgeUpdateView::OnUpdateClick() { platform::Platform::Links().OpenStorePage(gameLink); }

void NudgeUpdateView::OnHideStart() {
    // Taken out before the call, so a Show made inside the action can store a new one without
    // losing it.
    auto close = std::move(onClose_);
    onClose_ = {};
    if (close) close();
}

}  // namespace dunmere::services::ui
