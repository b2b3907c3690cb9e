#include "frame/ui/ScrollMoreCue.hpp"

namespace dunmere::frame::ui {

bool ScrollMoreCue::MoreToTheRight() {
    engine::ui::RectTransform* view = viewport.Get();
    engine::ui::RectTransform* list = content.Get();
    if (!view || !list || !list->gameObject().activeInHierarchy()) return false;
    // Measured in the viewport's own units, so the canvas scale does not matter.
    const float listRight = view->InverseTransformPoint(list->GetWorldCorners()[2]).x;
    return listRight > view->rect().xMax() + 1;
}

void ScrollMoreCue::LateUpdate() {
    engine::GameObject* marker = cue.Get();
    if (!marker) return;
    const bool more = MoreToTheRight();
    if (marker->activeSelf() != more) marker->SetActive(more);
}

}  // namespace dunmere::frame::ui
