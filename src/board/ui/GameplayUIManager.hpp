// GameplayUIManager is the registry of the board's views; it lives in the board scene and goes with it.
// When it is created it draws its canvas through the board camera (whose scaler keeps the 1080 x 1920
// layout inside the screen, whichever way the screen is turned); on its first frame it lays the board
// screen out against the board.
#pragma once

#include "board/ui/GamePlayUIPositionController.hpp"
#include "engine/ui/Canvas.hpp"
#include "frame/ui/UIManager.hpp"

namespace dunmere::board::ui {

class GameplayUIManager : public frame::ui::UIManager<GameplayUIManager> {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Canvas> canvas;  // the board screen's canvas
    engine::Ref<GamePlayUIPositionController> uIPositionController;

protected:
    void OnRegistryStarted() override;
    void Start() override;
};

}  // namespace dunmere::board::ui
