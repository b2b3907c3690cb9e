// MaterialFill sweeps a fill value from its start to its end along a curve: the shine that runs across a
// last-tier item. The engine draws no shaders, so the value places a light band (its renderer) across
// the item: -1 at the left edge, 0 in the middle, 1 at the right edge, brightest in the middle.
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::frame::ui::anim {

class MaterialFill : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::world2d::SpriteRenderer> image;  // the band
    std::string variableName = "_FillAmount";
    float fill = 0;
    bool isPlayAnimation = false;
    bool isLooping = false;
    float time = 1;
    float interval = 1;
    float StartValue = -1;
    float EndValue = 1;
    engine::motion::AnimationCurve _fillCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    float halfWidth = 0.5f;  // world units from the middle to an edge
    float peakAlpha = 1;     // the band's alpha in the middle

    // Ends a running sweep at its start value, then sweeps again (on an object that is switched on).
    void StartFillAnimation();
    // Ends a running sweep at its start value; without one, fill stays as it is.
    void StopFillAnimation();
    bool IsFilling() const { return sweeping_; }
    // Applies fill to the band now.
    void SetMaterialFillValue();
    void SetMaterialFill(float value) {
        fill = value;
        SetMaterialFillValue();
    }
    // Takes the sprite renderer of its own object as the band.
    void SetProperty();

protected:
    // Life cycle: OnEnable sweeps when it plays on enable; OnDisable forgets the sweep the engine ended;
    // Update applies fill every frame.
    void OnEnable() override;
    void OnDisable() override { sweeping_ = false; }
    void Update() override { SetMaterialFillValue(); }

private:
    engine::Routine Sweep();
    engine::RoutineHandle coroutine_;
    bool sweeping_ = false;
};

}  // namespace dunmere::frame::ui::anim
