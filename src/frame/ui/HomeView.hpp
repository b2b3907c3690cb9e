// HomeView is the town's home screen with the play button. Until the home screen is built it is a
// plain view whose play button enters the board.
#pragma once

#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

class HomeView : public BaseView {
public:
    HomeView() {
        canAddInOpenView = false;  // the town's base screen, not a popup
        enableBackButton = false;
    }
    void OnPlayButtonClick();
};

}  // namespace dunmere::frame::ui
