// GameplayUIManager is the registry of the board's views; it lives in the board scene and goes with it.
// When it is created it draws its canvas through the board camera and scales the canvas so that the
// 1080 x 1920 layout fits inside the screen, whichever way the screen is turned; on its first frame it
// lays the board screen out against the board.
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

    // How the canvas scaler weighs width against height for a view of that size (pixels) and a layout
    // made for `reference`: screens wider than the reference match its height, taller ones its width, so the layout is never cut off and buttons
    // never grow past their designed share of the screen.
    static float CanvasMatchFor(engine::Vec2 viewPixels, engine::Vec2 reference);

protected:
    void OnRegistryStarted() override;
    void Start() override;
};

}  // namespace dunmere::board::ui
