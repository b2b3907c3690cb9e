// ToastMessageView floats short texts ("Board Full!") up from a point, holds them and shrinks them
// away. Each style has a fixed pool of texts made once, so several toasts float at once without making
// objects while playing; a toast that finds its style's pool busy is dropped with a log line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/StyleType.hpp"

namespace dunmere::frame::ui {

class ToastMessageView : public BaseView {
public:
    // How far a toast rises, in world units.
    static constexpr float RiseHeight = 0.6f;
    // How long a risen toast stands before it shrinks: long enough to be read, so that with the usual
    // 0.5 s duration a toast is on screen for 1.7 s.
    static constexpr double HoldSeconds = 1.0;
    static constexpr float ShrinkSeconds = 0.3f;

    ToastMessageView() {
        canAddInOpenView = false;
        enableBackButton = false;
        isUseEventSystem = false;
    }

    // --- Scene data ---
    int initObjects = 3;
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve scaleCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // One template per style: a plate object whose first Text child is the label. Templates stay inactive.
    std::map<StyleType, engine::Ref<engine::GameObject>> textStylePair;
    engine::Ref<engine::ui::RectTransform> startTransform;
    engine::Vec3 viewportPoint{};

    // The base set-up, then the pools.
    void Init() override;

    // Floats the message up from a world position (z is dropped); the rise takes 80% of the duration.
    void ShowUIToast(const std::string& message, StyleType styleType, engine::Vec3 startPos, float duration);
    // Anchors startTransform at the viewport point of a world position (board camera while the board runs).
    void ShowWorldToUIToast(const std::string& message, StyleType styleType, engine::Vec3 worldPos, float duration);

    // A free toast of the style (its object inactive), first in pool order; null when all are busy.
    engine::GameObject* GetFromPool(StyleType styleType) const;
    const std::vector<engine::Ref<engine::GameObject>>& Pool(StyleType styleType) const;

private:
    void FillPool();
    void PreparePoolByStyleType(StyleType styleType, engine::GameObject& prefab);
    void SetWorldToUiTransform(engine::Vec3 worldPos);
    engine::Routine AnimateLerp(engine::Ref<engine::GameObject> toast, float duration, engine::Vec3 startPos,
                                engine::Vec3 endPos);

    std::map<StyleType, std::vector<engine::Ref<engine::GameObject>>> poolByStyleType_;
};

}  // namespace dunmere::frame::ui
