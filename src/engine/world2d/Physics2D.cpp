/*
 * Picking tests one xy point against the shapes of the World2D's colliders, so a ray always runs
 * straight along z. Each list query ends in Gather, which filters and sorts, and the single-result
 * forms take the front of the matching list. Screen queries turn the pixel into a world origin
 * through the camera, then go on as a ray query.
 */
#include "engine/world2d/Physics2D.hpp"

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d {
namespace {

// Every live collider on the mask's layers whose shape holds the point and whose z passes the filter.
template <typename ZFilter>
std::vector<Collider2D*> Gather(Vec2 point, uint32_t layerMask, ZFilter&& zOk) {
    std::vector<Collider2D*> hits;
    World2D* world = World2D::Find();
    if (!world) return hits;
    const LayerMask mask{layerMask};
    for (Collider2D* c : world->colliders()) {
        if (!c->Alive() || !c->gameObject().activeInHierarchy() || !mask.Contains(c->gameObject().layer)) continue;
        if (c->isTrigger && !Physics2D::queriesHitTriggers) continue;
        const Pose2D pose = Pose2D::Of(c->transform());
        if (!zOk(pose.position.z) || !c->Contains(pose, point)) continue;
        hits.push_back(c);
    }
    // Callers that take only front() rely on this sort for the top-most collider.
    world->SortTopMostFirst(hits);
    return hits;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint, uint32_t layerMask) {
    return Gather(worldPoint, layerMask, [](float) { return true; });
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
    auto hits = OverlapPointAll(worldPoint, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vec3 origin, float distance, uint32_t layerMask) {
    const Vec2 point{origin.x, origin.y};
    // Both ends count: from z -10 with distance 15, colliders at z -10 to 5 pass, while anything
    // behind the origin fails. An infinite distance drops the far limit.
    auto colliders = Gather(point, layerMask, [&](float z) { return z >= origin.z && z - origin.z <= distance; });
    std::vector<RaycastHit2D> hits;
    hits.reserve(colliders.size());
    // Hits stay in draw order, not by distance, so the first one may be farther away than the
    // second.
    for (Collider2D* c : colliders) hits.push_back({c, point, c->transform().position().z - origin.z});
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(Vec3 origin, float distance, uint32_t layerMask) {
    auto hits = GetRayIntersectionAll(origin, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAllFromScreen(const Camera& camera, Vec2 screenPoint, uint32_t layerMask,
                                                          float distance) {
    if (!camera.isActiveAndEnabled() || !camera.pixelRect().Contains(screenPoint)) return {};
    const Vec3 origin = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // A layer must be in both masks: 0b0110 with a culling mask of 0b0011 leaves 0b0010.
    return GetRayIntersectionAll(origin, distance, layerMask & camera.cullingMask);
}

RaycastHit2D Physics2D::RaycastFromScreen(const Camera& camera, Vec2 screenPoint, uint32_t layerMask, float distance) {
    auto hits = RaycastAllFromScreen(camera, screenPoint, layerMask, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace dunmere::engine::world2d
