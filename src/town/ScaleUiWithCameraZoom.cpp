/*
 * Rescales an icon in LateUpdate from the town camera's orthographic size, looking the camera up
 * again for as long as none is found.
 */
#include "town/ScaleUiWithCameraZoom.hpp"

#include "engine/Camera.hpp"
#include "engine/Transform.hpp"
#include "frame/CameraRefHolder.hpp"

namespace dunmere::town {

namespace {
engine::Camera* TownCamera() {
    auto* holder = frame::CameraRefHolder::Instance();
    return holder ? holder->MetaCamera() : nullptr;
}
}  // namespace

void ScaleUiWithCameraZoom::Awake() {
    if (!mainCamera) mainCamera = TownCamera();
    initialTooltipScale = transform().localScale;
}

engine::Vec3 ScaleUiWithCameraZoom::ScaleFor(float orthographicSize) const {
    // With the defaults and an own scale of 1, size 5.5 gives 1 and size 11 gives 2, which is cut
    // to 1.5. Only x is compared with the cap.
    const engine::Vec3 scale = initialTooltipScale * (orthographicSize / maxZoom);
    return scale.x > maxScale ? engine::Vec3(maxScale, maxScale, maxScale) : scale;
}

void ScaleUiWithCameraZoom::LateUpdate() {
    // The town scene may make its camera after the icons.
    if (!mainCamera) mainCamera = TownCamera();
    const engine::Camera* camera = mainCamera.Get();
    // maxZoom is the divisor in ScaleFor.
    if (!camera || maxZoom <= 0) return;
    const engine::Vec3 scale = ScaleFor(camera->orthographicSize);
    engine::Transform& t = transform();
    if (t.localScale.x != scale.x || t.localScale.y != scale.y || t.localScale.z != scale.z) t.localScale = scale;
}

}  // namespace dunmere::town
