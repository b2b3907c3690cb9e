/*
 * Turns touches and the mouse wheel into a pan position and a view size, and runs the coroutines
 * that carry the view to a building. Update gathers movement in cameraPosition, clamps it and
 * writes it to the rig, while zooming changes the camera's orthographic size directly. During a
 * focus canCameraMove is false, so Update stops before that write and the move coroutine alone
 * drives the rig; on arrival it copies the end point into cameraPosition, so that Update carries
 * on from there. The bounds depend on the current size, so clamping and zoom limits are worked out
 * anew on every use.
 */
#include "town/CameraManager.hpp"

#include <algorithm>
#include <cmath>

#include "data/ContentReader.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "frame/Backdrop.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "town/AreaManager.hpp"
#include "town/TownServices.hpp"

namespace dunmere::town {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float PINCH_SMOOTH_TIME = 0.25f;
constexpr float FOCUS_SMOOTH_TIME = 0.5f;
constexpr float CLICK_PREVENT_PIXELS = 0.1f;

using frame::ReadVec2;
}  // namespace

// The caller keeps velocity between calls, one variable per animated value. From 0 towards 1 with
// smoothTime 0.5, deltaTime 0.1 and no velocity: omega is 4, x is 0.4, exp about 0.67, and the
// step returns about 0.06 with velocity about 1.07. A deltaTime of 0 makes no progress.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

void CameraManager::OnManagerAwake() {
    canCameraMove = true;
    LoadSettings();
}

void CameraManager::LoadSettings() {
    const auto file = data::ContentReader::Open(FILE_NAME, "the camera keeps its built-in bounds");
    if (!file.Ok()) return;
    const data::ContentValue c = file.Root()["camera"];
    minMaxZoom = ReadVec2(c["minMaxZoom"], minMaxZoom);
    // This check has to come before targetZoom and startZoom are read, since both are bounded by
    // the range it settles.
    if (minMaxZoom.x <= 0 || minMaxZoom.y < minMaxZoom.x) {
        c["minMaxZoom"].Error("needs 0 < smallest <= largest; [4, 9] is used");
        minMaxZoom = {4, 9};
    }
    pointTopLeft = ReadVec2(c["topLeft"], pointTopLeft);
    pointBottomRight = ReadVec2(c["bottomRight"], pointBottomRight);
    targetOffset = ReadVec2(c["targetOffset"], targetOffset);
    c.ReadBounded("targetZoom", targetZoom, minMaxZoom.x, minMaxZoom.y);
    c.ReadMember("basePanSpeed", basePanSpeed);
    c.ReadBounded("baseOrthoSize", baseOrthoSize, 0.1f, 1000.f);
    c.ReadMember("pinchZoomSpeed", pinchZoomSpeed);
    c.ReadBounded("swipeLerpDistance", swipeLerpDistance, 0.01f, 5.f);
    c.ReadMember("wheelZoomStep", wheelZoomStep);
    float start = 0;
    // The start size goes to the camera and not to zoom; Start takes zoom from the camera's size.
    if (c.ReadBounded("startZoom", start, minMaxZoom.x, minMaxZoom.y))
        if (auto* cam = Cam()) cam->orthographicSize = start;
}

// Both state fields are taken from the scene here. Without that, the first permitted Update would
// move the rig to the clamped origin, and the first pinch would count from a zoom of 0.
void CameraManager::Start() {
    if (!metaCamera) metaCamera = GetComponent<engine::Camera>();
    if (!cameraParent) cameraParent = &transform();
    if (auto* cam = Cam()) zoom = cam->orthographicSize;
    if (auto* rig = Rig()) cameraPosition = rig->position();
}

engine::Camera* CameraManager::Cam() const { return metaCamera.Get(); }
engine::Transform* CameraManager::Rig() const { return cameraParent.Get(); }

bool CameraManager::CanMoveCamera() const { return canCameraMove && frame::ui::BaseView::blockView().empty(); }

// A missing AreaManager does not block input, but one that is still loading does.
bool CameraManager::InputAllowed() const {
    const AreaManager* areas = AreaManager::Instance();
    if (areas && !areas->IsLoaded()) return false;
    if (services::IsTutorialRunning()) return false;
    return CanMoveCamera();
}

void CameraManager::Update() {
    // A drag may end while a popup or a tutorial holds the camera, where HandleTouches does not see its
    // release: with no finger down, or a new touch beginning, no drag is under way whatever was last seen.
    bool fingerDown = false, touchBegan = false;
    for (const engine::Touch& touch : engine::Input::touches()) {
        touchBegan = touchBegan || touch.phase == engine::TouchPhase::Began;
        fingerDown = fingerDown || touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
    }
    if (!fingerDown || touchBegan) isClickPrevent = false;
    // A window made wider (or a first frame in landscape) must not see past the town's edges.
    if (auto* cam = Cam(); cam && cam->orthographicSize > ZoomCeiling()) zoom = cam->orthographicSize = ZoomCeiling();
    // Leaving here also skips the rig write below. In a focus cameraPosition is out of date, and
    // writing it would pull the rig back from where the move coroutine put it.
    if (!InputAllowed()) return;
    const float dt = float(engine::Time::deltaTime);
    HandleTouches(dt);
    // With the built-in values one notch gives 1 * 40 * 0.1 = 4, which PinchZoom turns into a size
    // change of -0.4.
    if (float wheel = engine::Input::mouseScrollDelta(); wheel != 0) PinchZoom(wheel * wheelZoomStep * pinchZoomSpeed);
    cameraPosition = Clamp(cameraPosition);
    cameraPosition.z = 0;
    if (auto* rig = Rig()) rig->SetPosition(cameraPosition);
    // Runs after the rig was written, so its step is clamped and shown on the next permitted
    // frame.
    Glide(dt);
}

void CameraManager::HandleTouches(float dt) {
    const int count = engine::Input::touchCount();
    if (count == 1) {
        services::StopNudge();
        const engine::Touch& touch = engine::Input::GetTouch(0);
        // touchZero and touchOne still hold the last frame with two fingers, which tells which
        // finger was lifted.
        if (isZooming) {
            // The finger left on the glass carries on panning from where it is, without a jump.
            if (touchZero.phase == engine::TouchPhase::Ended) lastPanPosition = touchOne.position;
            if (touchOne.phase == engine::TouchPhase::Ended) lastPanPosition = touchZero.position;
            isClickPrevent = isZooming = false;
        }
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                lastPanPosition = touch.position;
                // A new touch stops a glide that is still running.
                swipeVelocity = {};
                break;
            case engine::TouchPhase::Moved: {
                const Vec2 delta = touch.position - lastPanPosition;
                isClickPrevent = delta.Length() > CLICK_PREVENT_PIXELS;
                PanBy(delta, dt);
                lastPanPosition = touch.position;
                break;
            }
            // swipeVelocity is left as the last drag step set it, and Glide uses it up.
            case engine::TouchPhase::Ended:
                isClickPrevent = false;
                EndOfMovement();
                break;
            default:
                break;
        }
        return;
    }
    // The focus's move can finish and free the camera before its zoom does; until then a pinch is
    // ignored so that the two do not fight over the size.
    if (count != 2 || isAutoZooming) return;
    isClickPrevent = isZooming = true;
    touchZero = engine::Input::GetTouch(0);
    touchOne = engine::Input::GetTouch(1);
    const auto any = [this](engine::TouchPhase p) { return touchZero.phase == p || touchOne.phase == p; };
    const float distance = Vec2::Distance(touchZero.position, touchOne.position);
    if (any(engine::TouchPhase::Began)) {
        initialPinchDistance = distance;
    } else if (any(engine::TouchPhase::Moved)) {
        PinchZoom((distance - initialPinchDistance) * pinchZoomSpeed);
        // The reference distance moves along each time, so every step counts only its own change:
        // fingers going from 200 to 230 pixels apart give 30 * 0.1 = 3 with the built-in speed, a
        // size change of -0.3.
        initialPinchDistance = distance;
    } else if (any(engine::TouchPhase::Ended)) {
        isClickPrevent = false;
    }
}

void CameraManager::PanBy(Vec2 delta, float dt) {
    const engine::Camera* cam = Cam();
    if (!cam) return;
    // Panning slows as the view narrows. With the built-in values a size of 6 gives 10 * 6 / 15 =
    // 4, so a drag over a tenth of the view's width moves the rig 0.4 units the opposite way.
    const float speed = basePanSpeed * (cam->orthographicSize / baseOrthoSize);
    const engine::Rect pixels = cam->pixelRect();
    const Vec2 v{pixels.width > 0 ? delta.x / pixels.width : 0, pixels.height > 0 ? delta.y / pixels.height : 0};
    const Vec3 move{-v.x * speed, -v.y * speed, 0};
    cameraPosition = cameraPosition + move;
    // A frame without time says nothing about speed: the last velocity stands.
    if (dt > 0) swipeVelocity = move * (1.f / dt);
}

void CameraManager::PinchZoom(float value) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    const float ceiling = ZoomCeiling();
    // A positive value zooms in. The lower limit gives way to the ceiling because std::clamp needs
    // low <= high: at aspect 2.5 the built-in corners give a ceiling of 3.2, below the smallest
    // zoom of 4.
    zoom = std::clamp(zoom + value * -0.1f, std::min(minMaxZoom.x, ceiling), ceiling);
    // zoom is the goal; each call brings the size one damped step closer, with zoomVelocity
    // carried over between calls.
    cam->orthographicSize = SmoothDamp(cam->orthographicSize, zoom, zoomVelocity, PINCH_SMOOTH_TIME, float(engine::Time::deltaTime));
}

// The orthographic size is half the view's height, and times the aspect it is half the width. The
// built-in corners are 16 by 24 units: aspect 0.5 allows min(9, 12, 16) = 9, aspect 2 allows
// min(9, 12, 4) = 4. The floor of 0.1 keeps the size positive if the corners enclose no area.
float CameraManager::ZoomCeiling() const {
    const float halfWidth = (pointBottomRight.x - pointTopLeft.x) / 2, halfHeight = (pointTopLeft.y - pointBottomRight.y) / 2;
    float ceiling = std::min(minMaxZoom.y, halfHeight);
    if (const engine::Camera* cam = Cam(); cam && cam->aspect() > 0) ceiling = std::min(ceiling, halfWidth / cam->aspect());
    return std::max(ceiling, 0.1f);
}

Vec3 CameraManager::Clamp(Vec3 p) const {
    const engine::Camera* cam = Cam();
    if (!cam) return p;
    const float h = cam->orthographicSize, w = h * cam->aspect();
    // Used in place of std::clamp, which is undefined when low exceeds high, as happens when the
    // view is larger than the town.
    const auto hold = [](float value, float low, float high) {
        if (value < low) return low;
        return value > high ? high : value;
    };
    // With the built-in corners, size 6 and aspect 0.5, the half width is 3, so x stays in -5..5
    // and y in -6..6.
    p.x = hold(p.x, pointTopLeft.x + w, pointBottomRight.x - w);
    p.y = hold(p.y, pointBottomRight.y + h, pointTopLeft.y - h);
    return p;
}

void CameraManager::Glide(float dt) {
    if (swipeVelocity.x == 0 && swipeVelocity.y == 0 && swipeVelocity.z == 0) return;
    swipeLerpTime += dt;
    // swipeLerpDistance acts as a duration here. At 0.1 with frames of 0.02 the velocity is
    // weighted 0.8, 0.6, 0.4, 0.2 and 0, after which time and velocity are cleared for the next
    // swipe.
    const float t = std::clamp(swipeLerpTime / swipeLerpDistance, 0.f, 1.f);
    cameraPosition = cameraPosition + swipeVelocity * ((1 - t) * dt);
    if (t >= 1) {
        swipeLerpTime = 0;
        swipeVelocity = {};
    }
}

void CameraManager::EndOfMovement() {
    // The move coroutine also ends here, so a finger already down at that moment pans from its
    // present position without a jump.
    if (engine::Input::touchCount() == 1) lastPanPosition = engine::Input::GetTouch(0).position;
    canCameraMove = true;
}

void CameraManager::FocusOnTarget(const engine::Transform* targetTransform, std::function<void()> endAction) {
    engine::Transform* rig = Rig();
    frame::CoroutineRunner* runner = frame::CoroutineRunner::Instance();
    if (!targetTransform || !rig || !runner) {
        // Nothing to glide to: the flow still ends, so input never stays off.
        canCameraMove = true;
        if (endAction) endAction();
        return;
    }
    frame::EventSystemHelper::DisableInput();
    const Vec3 targetPos = targetTransform->position();
    const Vec3 target{targetPos.x - targetOffset.x, targetPos.y - targetOffset.y, rig->position().z};
    canCameraMove = false;
    // Otherwise what is left of an earlier swipe would resume once the focus has arrived.
    swipeVelocity = {};
    isClickPrevent = false;

    isAutoZooming = true;
    runner->CoroutineStop(zoomRoutine_);
    engine::Ref<CameraManager> self(this);
    // The lambda captures nothing and takes the manager as a parameter: parameters are copied into
    // the coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement. The reference is resolved again after every wait, as the manager may be gone by
    // then.
    zoomRoutine_ = runner->CoroutineStart([](engine::Ref<CameraManager> owner) -> engine::Routine {
        float velocity = 0;
        for (;;) {
            CameraManager* m = owner.Get();
            engine::Camera* cam = m ? m->Cam() : nullptr;
            if (!cam) co_return;
            // Asked for on every frame, since a resized window changes the ceiling.
            const float goal = m->FocusZoom();
            if (std::fabs(cam->orthographicSize - goal) <= 0.01f) break;
            cam->orthographicSize = SmoothDamp(cam->orthographicSize, goal, velocity, FOCUS_SMOOTH_TIME, float(engine::Time::deltaTime));
            co_await engine::NextFrame{};
        }
        if (CameraManager* m = owner.Get()) {
            if (auto* cam = m->Cam()) cam->orthographicSize = m->FocusZoom();
            m->zoom = m->FocusZoom();
            m->isAutoZooming = false;
        }
    }(self));

    runner->CoroutineStop(moveRoutine_);
    moveRoutine_ = runner->CoroutineStart([](engine::Ref<CameraManager> owner, Vec3 goal, std::function<void()> end) -> engine::Routine {
        CameraManager* m = owner.Get();
        engine::Transform* r = m ? m->Rig() : nullptr;
        if (!r) co_return;
        const Vec3 from = r->position();
        const float dx0 = from.x - goal.x, dy0 = from.y - goal.y;
        // The squared distance makes this a test for being within about 0.00001 units, where there
        // is nothing to glide over.
        if (dx0 * dx0 + dy0 * dy0 < 9.9999994e-11f) {
            m->cameraPosition = goal;
            co_await engine::NextFrame{};
            if (end) end();
            if (CameraManager* again = owner.Get()) again->canCameraMove = true;
            co_return;
        }
        float vx = 0, vy = 0;
        // The reachable point is worked out per frame because the zoom coroutine resizes the view
        // meanwhile. With the built-in corners and aspect 0.5, a goal at x = 7 is held to 5 at
        // size 6 but to 6 at size 4.
        for (;;) {
            m = owner.Get();
            r = m ? m->Rig() : nullptr;
            if (!r) co_return;
            // The target itself is clamped, so a building near the edge is reached rather than chased.
            const Vec3 reachable = m->Clamp(goal);
            const Vec3 at = r->position();
            if (Vec3::Distance(Vec3(at.x, at.y, 0), Vec3(reachable.x, reachable.y, 0)) <= 0.01f) {
                goal = Vec3(reachable.x, reachable.y, goal.z);
                break;
            }
            const float dt = float(engine::Time::deltaTime);
            r->SetPosition(Vec3(SmoothDamp(at.x, reachable.x, vx, FOCUS_SMOOTH_TIME, dt),
                                SmoothDamp(at.y, reachable.y, vy, FOCUS_SMOOTH_TIME, dt), at.z));
            co_await engine::NextFrame{};
        }
        // Must be set before EndOfMovement frees the camera, or the next Update would put the rig
        // back where it stood before the focus.
        m->cameraPosition = goal;
        r->SetPosition(goal);
        // Comes before the end action, so that if the action starts another focus, that focus's
        // hold on the camera stands.
        m->EndOfMovement();
        if (end) end();
    }(self, target, std::move(endAction)));
    zoom = targetZoom;
}

}  // namespace dunmere::town
