// NudgeUpdateView tells the player that a newer build is out: its update button opens the store page, and
// closing it lets start-up go on through the close action.
#pragma once

#include <functional>
#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::services::ui {

class NudgeUpdateView : public frame::ui::BaseView {
public:
    NudgeUpdateView() { blockRayCast = true; }

    std::string gameLink;

    // The close action runs once, when the view starts to hide.
    using BaseView::Show;
    void Show(const std::string& link, std::function<void()> closeAction);
    void OnUpdateClick();
    void OnCloseClick() { Hide(); }

protected:
    void OnHideStart() override;

private:
    std::function<void()> onClose_;
};

}  // namespace dunmere::services::ui
