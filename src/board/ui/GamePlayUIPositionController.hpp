// GamePlayUIPositionController places the board screen's top part (the order strip and its neighbours)
// on the board's top edge and its bottom part (the info panel and the buttons) in the space under the
// board, so that the interface follows the board on every screen shape. When the screen has height to
// spare, the parts are stacked from the window's edges instead: the top part under the top bar, the
// bottom part on the bottom edge, both taller, and the board centred between them.
#pragma once

#include "engine/Camera.hpp"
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
    // Canvas units kept free at the top of the screen for the top bar (its counters and the energy
    // countdown under them), and under the bottom part.
    float topBarHeight = 190;
    float bottomMargin = 24;
    // The most the parts grow on tall screens, as a share of their own height: the strip's cards keep
    // their size, so the strip grows a little; the info panel takes the most.
    float topPartGrowth = 0.25f;
    float bottomPartGrowth = 2.0f;

    // Places both parts against the board as the board camera sees it now; the board screen's registry
    // calls it once, on its first frame, after the camera has been fitted.
    void SetGamePlayViewTransform();

    // How far the top part is raised (positive) or lowered for a screen of width / height `ratio`:
    // wide screens show the board smaller against the interface, so the strip needs a different gap.
    static float AspectRatioOffset(float ratio);

private:
    void AdjustForAspectRatio(engine::ui::RectTransform& topPart);
    // The stacked layout above; false (nothing moved) when the parts and the board do not fit between
    // the top bar and the bottom edge.
    bool StackFromTheEdges(engine::ui::RectTransform& holder, engine::ui::RectTransform& topPart,
                           engine::ui::RectTransform& bottomPart, const engine::Transform& boardTop,
                           const engine::Transform& boardBottom, engine::Camera& camera);
};

}  // namespace dunmere::board::ui
