/*
 * While enabled, the component is registered with the event system, which can then ask it for hits
 * under a screen point. Raycast picks through the camera on the same object and appends its
 * results, leaving those already in the list untouched.
 */
#include "engine/world2d/Physics2DRaycaster.hpp"

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d {

void Physics2DRaycaster::OnEnable() { gameObject().scene()->world().Service<ui::EventSystem>().AddRaycaster(this); }

void Physics2DRaycaster::OnDisable() {
    // The lookup may give null, and then there is nothing to unregister from.
    if (auto* es = gameObject().scene()->world().FindService<ui::EventSystem>()) es->RemoveRaycaster(this);
}

void Physics2DRaycaster::Raycast(Vec2 screenPoint, std::vector<ui::RaycastResult>& results) {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const auto hits = Physics2D::RaycastAllFromScreen(*camera, screenPoint, eventMask, maxRayDistance);
    const int sortKey = World2D::CameraDrawOrder(*camera);
    for (size_t i = 0; i < hits.size(); ++i) {
        ui::RaycastResult r;
        r.gameObject = &hits[i].collider->gameObject();
        r.module = this;
        r.sortKey = sortKey;
        // Three hits get depths 3, 2 and 1.
        r.depth = int(hits.size() - i);  // keeps the top-most-first order among this camera's hits
        r.distance = hits[i].distance;
        r.screenPosition = screenPoint;
        // The hit point has only x and y, so z comes from the collider's transform.
        r.worldPosition = {hits[i].point.x, hits[i].point.y, hits[i].collider->transform().position().z};
        results.push_back(std::move(r));
    }
}

}  // namespace dunmere::engine::world2d
