// GamePlayUIPositionController places the board screen's top part (the order strip and its neighbours)
// on the board's top edge and its bottom part (the info panel and the buttons) in the space under the
// board, so that the interface follows the board on every screen shape.
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::board::ui {

class GamePlayUIPositionController : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::RectTransform> _topPartTransform;
    engine::Ref<engine::ui::RectTransform> _bottomPartTransform;
    // A world point at the bottom of the playing area.
    engine::Ref<engine::Transform> _gameplayBottomPoint;

    // Places both parts against the board as the board camera sees it now; the board screen's registry
    // calls it once, on its first frame, after the camera has been fitted.
    void SetGamePlayViewTransform();

    // How far the top part is raised (positive) or lowered for a screen of width / height `ratio`:
    // wide screens show the board smaller against the interface, so the strip needs a different gap.
    static float AspectRatioOffset(float ratio);

private:
    void AdjustForAspectRatio(engine::ui::RectTransform& topPart);
};

}  // namespace dunmere::board::ui
