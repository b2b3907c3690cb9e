// ButtonClickAnimation punches its button's scale on every click, from the button's resting scale.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/motion/Tween.hpp"

namespace dunmere::frame::ui::anim {

class ButtonClickAnimation : public engine::Component {
public:
    static constexpr float PUNCH = -0.1f;
    static constexpr float PUNCH_SECONDS = 0.15f;
    static constexpr int VIBRATO = 4;
    static constexpr float ELASTICITY = 1;

    engine::Vec3 defaultScale{1, 1, 1};

    void ClickAnimation();

protected:
    // Life cycle: Awake once at creation joins the click listeners of the button on the same object.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::motion::Tween punch_;
};

}  // namespace dunmere::frame::ui::anim
