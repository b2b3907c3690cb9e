/*
 * Opening stores the action first; giving up runs a copy of it and then hides the view.
 */
#include "frame/ui/ReconfirmationView.hpp"

namespace dunmere::frame::ui {

void ReconfirmationView::Show(std::function<void()> giveUp) {
    onGiveUp = std::move(giveUp);
    BaseView::Show();
}

void ReconfirmationView::OnGiveUPClick() {
    if (auto action = onGiveUp) action();
    Hide();
}

}  // namespace dunmere::frame::ui
