/*
 * Registers itself with the world's EventSystem while enabled, and answers each raycast with every
 * hit among its canvas's items. Choosing the top-most one is left to EventSystem::RaycastAll.
 */
#include "engine/ui/GraphicRaycaster.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::engine::ui {

void GraphicRaycaster::OnEnable() { gameObject().scene()->world().Service<EventSystem>().AddRaycaster(this); }

void GraphicRaycaster::OnDisable() {
    // Only looks the service up, whereas OnEnable makes it when needed, so disabling never creates
    // an EventSystem.
    if (auto* es = gameObject().scene()->world().FindService<EventSystem>()) es->RemoveRaycaster(this);
}

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isSortingRoot()) return;
    // Must come before items, clips and draw order are read below.
    canvas->Refresh();
    const Camera* cam = canvas->eventCamera();
    if (cam && !cam->pixelRect().Contains(screenPoint)) return;
    const auto& items = canvas->items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Canvas::Item& item = items[i];
        Graphic* g = item.graphic;
        if (!item.blocksRaycasts || !g->raycastTarget || !g->Alive() || !g->isActiveAndEnabled()) continue;
        // A negative clip index means that no mask applies.
        if (item.clip >= 0 && !canvas->ClipRect(item.clip).Contains(screenPoint)) continue;
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult r;
        r.gameObject = &g->gameObject();
        r.module = this;
        r.sortKey = canvas->drawOrder();
        // The item's index serves as depth, and RaycastAll puts larger depths first, so of two
        // hits on this canvas the later item wins.
        r.depth = int(i);
        r.screenPosition = screenPoint;
        // Without a camera, world space is screen pixels, so the point is used as it stands.
        r.worldPosition = cam ? cam->ScreenToWorldPoint(screenPoint) : Vec3(screenPoint);
        results.push_back(r);
    }
}

}  // namespace dunmere::engine::ui
