/*
 * Keeps one pair of callbacks for the cover and runs them when its showing and hiding finish; each
 * two-callback Show replaces the pair.
 */
#include "frame/ui/TransitionView.hpp"

#include "frame/ui/HomeNeighbours.hpp"

namespace dunmere::frame::ui {

void TransitionView::Show(std::function<void()> onShown, std::function<void()> onHidden) {
    // Stored before the base show begins, so its completion finds them.
    onShowComplete = std::move(onShown);
    onHideComplete = std::move(onHidden);
    BaseView::Show();
}

void TransitionView::OnViewShowDone() {
    if (onShowComplete) onShowComplete();
}

void TransitionView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    if (onHideComplete) onHideComplete();
    HomeNeighbours::CheckForAllTaskOver();
}

}  // namespace dunmere::frame::ui
