// CameraRefHolder holds the town camera and the board camera (which also draws the interface), and
// fits the board camera to the safe area when it starts.
#pragma once

#include "engine/Camera.hpp"
#include "frame/Manager.hpp"
#include "frame/ui/CameraViewPort.hpp"

namespace dunmere::frame {

class CameraRefHolder : public SerializedManager<CameraRefHolder> {
public:
    engine::Ref<engine::Camera> metaCamera;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<ui::CameraViewPort> gameCameraViewPort;

    engine::Camera* MetaCamera() const { return metaCamera.Get(); }
    engine::Camera* GameCamera() const { return gameCamera.Get(); }

protected:
    void OnManagerAwake() override {
        if (auto* viewPort = gameCameraViewPort.Get()) viewPort->ApplySafeArea();
    }
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
