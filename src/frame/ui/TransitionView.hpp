// TransitionView covers the screen while the game switches between town and board: its show completion
// starts the scene work, its hide completion finishes the switch.
#pragma once

#include <functional>

#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

class TransitionView : public BaseView {
public:
    TransitionView() {
        // A cover, not a popup: it neither holds queued views back nor closes on the back key.
        canAddInOpenView = false;
        enableBackButton = false;
        blockRayCast = true;
    }

    std::function<void()> onShowComplete;
    std::function<void()> onHideComplete;

    // Keeps both callbacks and shows the cover.
    void Show(std::function<void()> onShown, std::function<void()> onHidden);
    using BaseView::Show;

protected:
    void OnViewShowDone() override;
    // Runs onHideComplete, then lets the town check whether every task is done.
    void OnViewHideDone() override;
};

}  // namespace dunmere::frame::ui
