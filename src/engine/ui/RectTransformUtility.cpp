/*
 * Converts points in a chain: screen to world, world to the rectangle's local space, local to a
 * containment test. Without a camera, world and screen coordinates are the same numbers. When the
 * camera has no usable scale the chain returns false and the output stays unwritten.
 */
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::engine::ui {

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screen, const Camera* camera,
                                                              Vec3& world) {
    if (camera && camera->UnitsPerPixel() <= 0) return false;
    world = camera ? camera->ScreenToWorldPoint(screen) : Vec3(screen);
    // The point takes the rectangle's own depth, so the camera's depth never enters the local
    // conversion.
    world.z = rect.position().z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screen, const Camera* camera,
                                                              Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

float RectTransformUtility::PixelsPerUnit(const Camera* camera) {
    if (!camera) return 1;
    const float upp = camera->UnitsPerPixel();
    // 0.02 units per pixel gives 50; a camera without a positive scale gives 0 instead of a
    // division by zero.
    return upp > 0 ? 1 / upp : 0;
}

}  // namespace dunmere::engine::ui
