// CameraViewPort fits a camera's viewport to the screen's safe area above the banner advertisement,
// so the board is never drawn under a notch, the system bars or the banner.
#pragma once

#include "engine/Camera.hpp"
#include "engine/Component.hpp"

namespace dunmere::frame::ui {

class CameraViewPort : public engine::Component {
public:
    engine::Ref<engine::Camera> myCamera;

    // Keeps the viewport's x and width; y and height follow the safe area less the banner.
    void ApplySafeArea();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame::ui
