// PopUpAnimation slides a view's panel in from a hidden position along a curve (and fades its canvas
// group, when it has one), on game time: it stops while the game time is paused.
#pragma once

#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "frame/ui/BaseUiAnimation.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class CanvasGroup;
}

namespace dunmere::frame::ui {

class PopUpAnimation : public BaseUiAnimation {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> ViewObject;   // moved
    engine::Vec3 startPos{0, -930, 0};            // local position when hidden
    engine::Ref<engine::ui::CanvasGroup> cg;      // optional
    engine::motion::AnimationCurve yCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    float InSpeed = 0.4f;
    float OutSpeed = 0.15f;
    engine::Vec3 endPos{};                        // ViewObject's local position when the component wakes

    // The canvas group is fully opaque from this share of the slide on.
    static constexpr float ALPHA_LEAD = 1.3f;

protected:
    // Life cycle: Awake once, when its object is first active: takes ViewObject's place as the shown one.
    void Awake() override;
    void PlayShow() override;
    void PlayHide() override;

private:
    engine::Routine Slide(bool showing);
    engine::RoutineHandle coroutine_;
};

}  // namespace dunmere::frame::ui
