/*
 * Converts the safe area above the banner into fractions of the screen height for the camera's
 * viewport.
 */
#include "frame/ui/CameraViewPort.hpp"

#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/SafeAreaUtility.hpp"

namespace dunmere::frame::ui {

void CameraViewPort::ApplySafeArea() {
    engine::Camera* camera = myCamera.Get();
    const engine::Vec2 screen = SafeAreaUtility::GetResolution();
    if (!camera || screen.y <= 0) return;
    const engine::Rect safe = SafeAreaUtility::GetSafeArea();
    const float banner = HomeNeighbours::BannerAdHeight();
    // With height 2000, safe y 100 and banner 100, y becomes 0.1.
    camera->viewport.y = (safe.y + banner) / screen.y;
    camera->viewport.height = (safe.height - banner) / screen.y;
}

}  // namespace dunmere::frame::ui
