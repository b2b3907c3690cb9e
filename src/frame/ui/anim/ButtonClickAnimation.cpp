/*
 * Joins the click event of the button on its object and restarts a scale punch per click.
 */
#include "frame/ui/anim/ButtonClickAnimation.hpp"

#include "engine/Transform.hpp"
#include "engine/ui/Button.hpp"

namespace dunmere::frame::ui::anim {

void ButtonClickAnimation::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.Register(this, &ButtonClickAnimation::ClickAnimation);
}

void ButtonClickAnimation::ClickAnimation() {
    // Ending the old punch and restoring the scale keeps quick clicks from adding up.
    punch_.Kill();
    transform().localScale = defaultScale;
    punch_ = engine::motion::Tween::PunchScale(transform(), {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, VIBRATO, ELASTICITY)
                 .SetLink(*this);
}

}  // namespace dunmere::frame::ui::anim
