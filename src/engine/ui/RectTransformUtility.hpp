// RectTransformUtility converts points between the screen, the 2D world and UI rectangles. A camera of
// null means a screen-space overlay canvas, whose world space is screen pixels; pass a canvas's
// eventCamera() for the canvas a rectangle lives in, and the 2D world's camera for world points.
//
//   // a toast over a board item: world point -> screen -> local point in the toast layer
//   Vec2 screen = RectTransformUtility::WorldToScreenPoint(boardCamera, item.position());
//   Vec2 local;
//   RectTransformUtility::ScreenPointToLocalPointInRectangle(layer, screen, canvas.eventCamera(), local);
#pragma once

#include "engine/Camera.hpp"
#include "engine/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {

struct RectTransformUtility {
    // Screen pixels (origin bottom-left) of a world point.
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    // The world point under a screen point on the plane of `rect`.
    static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screen, const Camera* camera, Vec3& world);
    // The point in `rect`'s local space (origin at its pivot) under a screen point.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screen, const Camera* camera, Vec2& local);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screen, const Camera* camera);
    // Screen pixels per world unit through `camera` (1 for overlay).
    static float PixelsPerUnit(const Camera* camera);
};

}  // namespace dunmere::engine::ui
