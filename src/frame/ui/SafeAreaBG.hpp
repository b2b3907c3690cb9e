// SafeAreaBG sizes the two backdrop strips outside the safe area: the bottom one under the banner and
// the bottom inset, the top one over the notch.
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::frame::ui {

class SafeAreaBG : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> topBannerBG;
    engine::Ref<engine::ui::RectTransform> bottomBannerBG;

    // Heights in screen pixels; the widths stay.
    void ApplySafeArea();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame::ui
