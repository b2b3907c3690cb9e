// PopUpAlphaAnimation fades a view's canvas group in while scaling its panel up along a curve, and the
// reverse on hide, on unscaled time so it also runs while the game time is paused.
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

class PopUpAlphaAnimation : public BaseUiAnimation {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> ViewObject;  // scaled
    engine::Vec3 startScale{0, 0, 0};            // when hidden
    engine::Ref<engine::ui::CanvasGroup> cg;     // faded
    float InSpeed = 0.4f;                        // show seconds
    float OutSpeed = 0.15f;                      // hide seconds
    engine::motion::AnimationCurve scaleCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    bool completeImmediately = false;            // the completion comes at the start, not the end
    engine::Vec3 endScale{1, 1, 1};              // taken from ViewObject when the component wakes

protected:
    // Life cycle: Awake once, when its object is first active: takes ViewObject's scale as the shown one.
    void Awake() override;
    void PlayShow() override;
    void PlayHide() override;

private:
    engine::Routine Show();
    engine::Routine Hide();
    void Pose(float alpha, float scaleBlend);
    void Restart(engine::Routine routine);
    engine::RoutineHandle coroutine_;
};

}  // namespace dunmere::frame::ui
