// CanvasScaler sets the scale of a root canvas from the screen size, so that layouts made for the
// reference resolution (1080 x 1920, portrait) fit every window: phones from 9:16 to 9:21, tablets and
// landscape windows.
#pragma once

#include "engine/Math.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class CanvasScaler : public UIBehaviour {
public:
    CanvasScaler() : UIBehaviour(kCanvasScaler) {}
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{1080, 1920};
    // Expand matches the window's smaller side against the reference: the whole reference rectangle
    // fits inside the window and the canvas grows along the other axis (taller on tall phones, wider
    // in landscape), so nothing laid out for the reference leaves the window.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    // MatchWidthOrHeight: 0 matches the width, 1 the height, in between blends them (logarithmically).
    float matchWidthOrHeight = 0;

    // Canvas units to screen pixels for a canvas covering `pixelSize`.
    float ScaleFor(Vec2 pixelSize) const;
};

}  // namespace dunmere::engine::ui
