// GraphicRaycaster makes the graphics of its canvas hittable by the pointer: on a canvas that draws as
// its own source (a root canvas, or a nested one with overrideSorting) it tests the graphics that canvas
// draws, top-most first, honouring CanvasGroup.blocksRaycasts and masks.
#pragma once

#include "engine/ui/Raycaster.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class GraphicRaycaster : public UIBehaviour, public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dunmere::engine::ui
