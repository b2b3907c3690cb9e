// GameQuitView asks whether the player wants to leave the game; the back key in the town opens it.
#pragma once

#include <functional>

#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

class GameQuitView : public BaseView {
public:
    // What confirming does; the application sets it to end the frame loop.
    static inline std::function<void()> quitAction;
    void OnQuitClick();
    void OnNotNowClick() { Hide(); }
};

}  // namespace dunmere::frame::ui
