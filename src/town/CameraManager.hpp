// CameraManager moves the town camera: one finger pans it, two fingers (or the mouse wheel) zoom it, a
// release lets it glide on briefly, and it never shows beyond the town's corners. The town's flows take
// it over to glide to a building at a fixed zoom (a focus), with input off until it arrives.
#pragma once

#include <algorithm>

#include <functional>

#include "engine/Input.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine {
class Camera;
class Transform;
}

namespace dunmere::town {

// One step of a critically damped spring towards target (the engine's SmoothDamp, without a speed limit).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

class CameraManager : public frame::Manager<CameraManager> {
public:
    static constexpr const char* FILE_NAME = "town/town.json";

    bool CanCameraMove() const { return canCameraMove; }
    void CanCameraMove(bool value) { canCameraMove = value; }
    // Set while a drag moved in its last frame or a pinch runs; town buttons drop clicks meanwhile.
    static bool IsClickPrevent() {
        const CameraManager* m = Instance();
        return m && m->isClickPrevent;
    }
    // Input may move the camera: no focus runs and no input-blocking view is open.
    bool CanMoveCamera() const;

    // Glides to the target (minus targetOffset) at targetZoom with input off; endAction runs when it
    // arrives. A new focus replaces a running one, whose end action never runs.
    void FocusOnTarget(const engine::Transform* target, std::function<void()> endAction);

    // The clamp of a rig position to the town's corners at the current size.
    engine::Vec3 Clamp(engine::Vec3 position) const;
    // The largest size at which the view stays inside the town's corners: a window wider than a phone
    // sees more of the town's width, so it cannot zoom out as far (never beyond minMaxZoom's largest).
    float ZoomCeiling() const;
    // The size a focus glides to: targetZoom, or the ceiling where that is smaller.
    float FocusZoom() const { return std::min(targetZoom, ZoomCeiling()); }
    void PinchZoom(float value);

    // --- Scene data ---
    engine::Ref<engine::Camera> metaCamera;
    engine::Ref<engine::Transform> cameraParent;  // the rig that pans and focuses move
    engine::Vec2 minMaxZoom{4, 9};
    engine::Vec2 pointTopLeft{-8, 12}, pointBottomRight{8, -12};
    float basePanSpeed = 10, baseOrthoSize = 15;
    float pinchZoomSpeed = 0.1f;
    float swipeLerpDistance = 0.1f;
    float wheelZoomStep = 40;  // pinch pixels per notch of the mouse wheel
    engine::Vec2 targetOffset{0, 0};
    float targetZoom = 6;

    // --- State ---
    engine::Vec3 cameraPosition{};
    float zoom = 0;
    float zoomVelocity = 0;
    engine::Vec2 lastPanPosition{};
    float initialPinchDistance = 0;
    engine::Vec3 swipeVelocity{};
    float swipeLerpTime = 0;
    bool isClickPrevent = false, isZooming = false, isAutoZooming = false;
    engine::Touch touchZero, touchOne;

protected:
    void OnManagerAwake() override;
    void Start() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    void LoadSettings();
    bool InputAllowed() const;
    void HandleTouches(float dt);
    void PanBy(engine::Vec2 delta, float dt);
    void Glide(float dt);
    void EndOfMovement();
    engine::Camera* Cam() const;
    engine::Transform* Rig() const;

    bool canCameraMove = true;
    engine::RoutineHandle moveRoutine_, zoomRoutine_;
};

}  // namespace dunmere::town
