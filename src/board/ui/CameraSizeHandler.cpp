#include "board/ui/CameraSizeHandler.hpp"

#include <spdlog/spdlog.h>

#include "engine/Transform.hpp"

namespace dunmere::board::ui {

namespace {

// The world edges of what the camera shows: its viewport, which the safe area and the banner already
// trimmed, so the fit is made for the part of the screen the player actually sees.
struct ViewEdges {
    float left, right, bottom, top;
};

ViewEdges MeasureView(const engine::Camera& camera) {
    const engine::Rect pixels = camera.pixelRect();
    const engine::Vec3 low = camera.ScreenToWorldPoint({pixels.x, pixels.y, 0});
    const engine::Vec3 high = camera.ScreenToWorldPoint({pixels.xMax(), pixels.yMax(), 0});
    return {low.x, high.x, low.y, high.y};
}

void MoveCamera(engine::Transform& camera, float dx, float dy) {
    const engine::Vec3 p = camera.position();
    camera.SetPosition({p.x + dx, p.y + dy, p.z});
}

}  // namespace

// 1. Centre the camera on the required area (at the scene's size).
// 2. Measure the view, the maximum area's sides and the required width.
// 3. A view narrower than the required width zooms out until that width just fits, then slides
//    vertically back inside the maximum area; a maximum area lower than the zoomed view is an error.
// 4. Otherwise the view slides horizontally back inside the maximum area; a maximum area narrower than
//    the view is an error, and the camera zooms in to the maximum width without moving.
void CameraSizeHandler::InitializeSize() {
    engine::Camera* camera = myCamera.Get();
    const engine::Transform* required = requiredGameplayBounds.Get();
    const engine::Transform* maximum = maximumGameplayBounds.Get();
    if (!camera || !required || !maximum) {
        spdlog::error("board camera: the camera or an area marker is missing; the camera is left as it is");
        return;
    }
    if (camera->pixelRect().width <= 0 || camera->pixelRect().height <= 0) return;
    engine::Transform& eye = camera->transform();
    if (orthographicSize > 0) camera->orthographicSize = orthographicSize;
    const engine::Vec3 centre = required->position();
    eye.SetPosition({centre.x, centre.y, eye.position().z});

    const ViewEdges view = MeasureView(*camera);
    const engine::Vec3 maxCentre = maximum->position();
    const engine::Vec3 maxSize = maximum->lossyScale();
    const float maxL = maxCentre.x - maxSize.x / 2, maxR = maxCentre.x + maxSize.x / 2;
    const float maxB = maxCentre.y - maxSize.y / 2, maxT = maxCentre.y + maxSize.y / 2;
    const float requiredWidth = required->lossyScale().x;
    const float halfWidth = view.right - eye.position().x;
    const float aspect = camera->aspect();

    if (2 * halfWidth < requiredWidth) {
        camera->orthographicSize = requiredWidth / aspect / 2;
        const ViewEdges zoomed = MeasureView(*camera);
        if (zoomed.bottom >= maxB && zoomed.top <= maxT) return;
        // Measured after the zoom: the height the view now has is what must fit.
        const float halfHeight = zoomed.top - eye.position().y;
        if (2 * halfHeight >= maxT - maxB) {
            spdlog::error(MAX_HEIGHT_ERROR);
            return;
        }
        if (zoomed.bottom < maxB)
            MoveCamera(eye, 0, maxB - zoomed.bottom);
        else
            MoveCamera(eye, 0, -(zoomed.top - maxT));
        return;
    }
    if (view.left >= maxL && view.right <= maxR) return;
    if (2 * halfWidth >= maxR - maxL) {
        spdlog::error(MAX_WIDTH_ERROR);
        camera->orthographicSize = (maxR - maxL) / aspect / 2;
        return;
    }
    if (view.left < maxL)
        MoveCamera(eye, maxL - view.left, 0);
    else
        MoveCamera(eye, -(view.right - maxR), 0);
}

}  // namespace dunmere::board::ui
