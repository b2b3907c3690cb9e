/*
 * Routes pointer events to one mover through currentMover_, which a press sets and the later
 * events read. Each screen position becomes a world point before a mover sees it. While no mover
 * is current, the later events do nothing.
 */
#include "board/input/GridInputManager.hpp"

#include "engine/Camera.hpp"
#include "frame/CameraRefHolder.hpp"

namespace dunmere::board::input {

engine::Vec3 GridInputManager::GetWorldPoint(engine::Vec2 screenPoint) {
    auto* holder = frame::CameraRefHolder::Instance();
    const engine::Camera* camera = holder ? holder->GameCamera() : nullptr;
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

void GridInputManager::ForceFullyDropToOldPosition() {
    // Every listed mover is asked, not just the current one, so a caller needs no gesture in
    // progress.
    for (const auto& mover : movers)
        if (BaseMover* m = mover.Get()) m->ForceFullyDropToOldPosition();
}

void GridInputManager::OnPointerDown(engine::ui::PointerEventData& e) {
    const engine::Vec3 point = GetWorldPoint(e.position);
    for (const auto& mover : movers) {
        BaseMover* m = mover.Get();
        // The first mover to accept ends the search, so movers further down the list never hear of
        // the press.
        if (!m || !m->TryOnPointerDown(point)) continue;
        currentMover_ = engine::Ref<BaseMover>(m);
        return;
    }
}

void GridInputManager::OnPointerUp(engine::ui::PointerEventData& e) {
    if (BaseMover* m = currentMover_.Get()) m->OnPointerUp(GetWorldPoint(e.position));
}

void GridInputManager::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (BaseMover* m = currentMover_.Get()) m->OnBeginDrag(GetWorldPoint(e.position));
}

void GridInputManager::OnDrag(engine::ui::PointerEventData& e) {
    if (BaseMover* m = currentMover_.Get()) m->OnDrag(GetWorldPoint(e.position));
}

void GridInputManager::OnEndDrag(engine::ui::PointerEventData& e) {
    if (BaseMover* m = currentMover_.Get()) m->OnEndDrag(GetWorldPoint(e.position));
    // Cleared here and on cancel, but not by OnPointerUp: a drag's end arrives after the release
    // and still needs its mover.
    currentMover_.Reset();
}

void GridInputManager::OnPointerCancel(engine::ui::PointerEventData& /*e*/) {
    // The gesture gets no release: nothing would ever put a dragged item down.
    if (currentMover_.Get()) ForceFullyDropToOldPosition();
    // A mover may finish its forced drop later, as BoardItemMover does after a delay; that runs on
    // the mover itself and does not need this reference.
    currentMover_.Reset();
}

}  // namespace dunmere::board::input
