// CanvasScaler sets the scale of a root canvas from the screen size, so that layouts made for the
// reference resolution (1080 x 1920, portrait) fit every phone.
#pragma once

#include "engine/Math.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height, in between blends them (logarithmically).
    float matchWidthOrHeight = 0;

    // Canvas units to screen pixels for a canvas covering `pixelSize`.
    float ScaleFor(Vec2 pixelSize) const;
};

}  // namespace dunmere::engine::ui
