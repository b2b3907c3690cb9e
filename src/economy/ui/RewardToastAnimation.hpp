// RewardToastAnimation shows an item reward received away from the board: the item's picture with "x"
// and the quantity rises 1.5 world units from where the reward was shown and fades by the designers'
// curves, then is destroyed. Every request makes its own toast, so several can rise at once.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class CanvasGroup;
class Image;
class Text;
}

namespace dunmere::economy::ui {

// The toast template placed in the scene (kept switched off): a canvas group over a picture and a label.
class RewardToast : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> quantity;

    // The picture, and "x" followed by the value.
    void SetRewardData(const std::string& sprite, int value);

protected:
    bool WantsUpdate() const override { return false; }
};

class RewardToastAnimation : public engine::Component {
public:
    static constexpr float RISE = 1.5f;

    // --- Scene data ---
    float _speed = 1.f;  // curve time per second: a toast lasts 1 / _speed seconds
    engine::Ref<RewardToast> _rewardToast;
    engine::motion::AnimationCurve _alphaCurve = engine::motion::AnimationCurve::Linear(0, 1, 1, 0);
    engine::motion::AnimationCurve _movementCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void PlayAnimation(const std::string& sprite, int value, engine::Vec3 startPosition);
    size_t ToastsShown() const { return toasts_.size(); }

protected:
    void Update() override;

private:
    struct Toast {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::ui::CanvasGroup> group;
        engine::Vec3 start{}, end{};
        float t = 0;
    };
    // A copy of the template as it is now (its picture and text), switched on under this object.
    engine::GameObject* CopyTemplate();
    std::vector<Toast> toasts_;
};

}  // namespace dunmere::economy::ui
