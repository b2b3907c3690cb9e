// GamePlayView is the board screen: the board, its buttons and the way back to the town.
#pragma once

#include "frame/ui/BaseView.hpp"

namespace dunmere::board::ui {

class GamePlayView : public frame::ui::BaseView {
public:
    GamePlayView() {
        canAddInOpenView = false;  // the board's base screen, not a popup
        enableBackButton = false;
    }
    // The back button: returns to the town.
    void OnBackButtonClick();
};

}  // namespace dunmere::board::ui
