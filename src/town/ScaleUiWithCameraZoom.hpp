// ScaleUiWithCameraZoom keeps a world-space town icon readable at every zoom: its scale follows the town
// camera's size (larger as the view widens, so it keeps about the same size on the screen), up to a cap so
// that a wide view is not covered by its icons.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine {
class Camera;
}

namespace dunmere::town {

class ScaleUiWithCameraZoom : public engine::Component {
public:
    // The camera size at which the icon shows its own scale.
    float maxZoom = 5.5f;
    // The largest scale on any axis.
    float maxScale = 1.5f;
    engine::Ref<engine::Camera> mainCamera;  // the town camera, taken when the component wakes
    engine::Vec3 initialTooltipScale = engine::Vec3::One();

    // The scale for a camera size: the icon's own scale times size / maxZoom, or maxScale on every axis once
    // that would pass it.
    engine::Vec3 ScaleFor(float orthographicSize) const;

protected:
    // Life cycle: once, when the object is first active: takes the town camera and the icon's own scale.
    void Awake() override;
    // Every frame while active, after the camera moved and zoomed in that frame.
    void LateUpdate() override;
    bool WantsUpdate() const override { return false; }
    bool WantsLateUpdate() const override { return true; }
};

}  // namespace dunmere::town
