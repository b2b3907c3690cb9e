/*
 * Both heights come from one reading of the safe area, and a strip that is not set is skipped.
 */
#include "frame/ui/SafeAreaBG.hpp"

#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/SafeAreaUtility.hpp"

namespace dunmere::frame::ui {

void SafeAreaBG::ApplySafeArea() {
    const engine::Rect safe = SafeAreaUtility::GetSafeArea();
    const float screenHeight = SafeAreaUtility::GetResolution().y;
    if (auto* bottom = bottomBannerBG.Get())
        bottom->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, safe.y + HomeNeighbours::BannerAdHeight());
    // With a screen height of 2400, safe.y 60 and safe.height 2240, the top strip gets 100.
    if (auto* top = topBannerBG.Get())
        top->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, screenHeight - safe.height - safe.y);
}

}  // namespace dunmere::frame::ui
