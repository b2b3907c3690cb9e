#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

namespace dunmere::engine::ui {

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixelSize.x <= 0 || pixelSize.y <= 0) return 1;
    // Blending in log space keeps the scale symmetric: twice the width and half the height at 0.5
    // gives 1, not 1.25.
    const float logW = std::log2(pixelSize.x / referenceResolution.x);
    const float logH = std::log2(pixelSize.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logW, logH));
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

}  // namespace dunmere::engine::ui
