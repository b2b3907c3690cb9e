// ForceUpdateView stands in front of start-up when this build may no longer be played: its only button
// opens the store page, and nothing closes it.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::services::ui {

class ForceUpdateView : public frame::ui::BaseView {
public:
    ForceUpdateView() {
        enableBackButton = false;
        blockRayCast = true;
    }

    std::string gameLink;

    using BaseView::Show;
    void Show(const std::string& link);
    void OnUpdateClick();
};

}  // namespace dunmere::services::ui
