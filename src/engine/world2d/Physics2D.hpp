// Physics2D answers "what is under this point" for the 2D world: colliders at a world point, and the
// picking ray from a screen point through a camera (the board's drag and drop). Results come top-most
// first, in the order the player sees them (see World2D::SortTopMostFirst); inactive, disabled and
// destroyed objects are never found.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.hpp"
#include "engine/world2d/LayerMask.hpp"

namespace dunmere::engine {
class Camera;
}

namespace dunmere::engine::world2d {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};        // where the ray meets the collider's plane, world units
    float distance = 0;  // along the ray
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static inline bool queriesHitTriggers = true;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The top-most collider at a world point on the mask's layers, or null.
    static Collider2D* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask = LayerMask::Everything);

    // A ray from origin along +z (away from the camera) of the given length: colliders whose z lies on
    // it and whose shape holds the point.
    static RaycastHit2D GetRayIntersection(Vec3 origin, float distance = Infinity,
                                           uint32_t layerMask = LayerMask::Everything);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(Vec3 origin, float distance = Infinity,
                                                           uint32_t layerMask = LayerMask::Everything);

    // The ray through a screen point (pixels, bottom-left origin) of a camera; only the camera's
    // culling layers are found, and nothing outside its viewport.
    static RaycastHit2D RaycastFromScreen(const Camera& camera, Vec2 screenPoint, uint32_t layerMask = LayerMask::Everything,
                                          float distance = Infinity);
    static std::vector<RaycastHit2D> RaycastAllFromScreen(const Camera& camera, Vec2 screenPoint,
                                                          uint32_t layerMask = LayerMask::Everything,
                                                          float distance = Infinity);
};

}  // namespace dunmere::engine::world2d
