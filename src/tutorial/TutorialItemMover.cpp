/*
 * Splits the gestures on the highlight between the two callbacks and the board's input. A press,
 * drag start, move and end go on to the board only while reachesBoard says yes, asked anew for
 * each event. Once a drag has left the handle, sentBack_ holds back its later moves and its end.
 */
#include "tutorial/TutorialItemMover.hpp"

#include "board/input/GridInputManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::tutorial {

namespace {
board::input::GridInputManager* Board() { return board::input::GridInputManager::Instance(); }
}  // namespace

void TutorialItemMover::OnPointerDown(engine::ui::PointerEventData& e) {
    if (!ToBoard()) return;
    if (auto* input = Board()) input->OnPointerDown(e);
}

void TutorialItemMover::OnPointerUp(engine::ui::PointerEventData& /*e*/) {
    // The board never sees this release: a tap on the highlight is the click action's to answer.
    if (!isDragging && clickEvent) clickEvent();
}

void TutorialItemMover::OnBeginDrag(engine::ui::PointerEventData& e) {
    isDragging = true;
    sentBack_ = false;
    dragStartPosition = e.position;
    if (!ToBoard()) return;
    if (auto* input = Board()) input->OnBeginDrag(e);
}

void TutorialItemMover::OnDrag(engine::ui::PointerEventData& e) {
    if (sentBack_ || !ToBoard()) return;
    auto* input = Board();
    if (!input) return;
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const bool over = rect && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(
                                  *rect, e.position, canvas ? canvas->eventCamera() : nullptr);
    if (over) return input->OnDrag(e);
    // Off the highlight: the item goes back to where the drag began.
    sentBack_ = true;
    // The board gets a copy, so the caller's event keeps its real position while the board sees a
    // drop at the starting point.
    engine::ui::PointerEventData back = e;
    back.position = dragStartPosition;
    input->OnEndDrag(back);
}

void TutorialItemMover::OnEndDrag(engine::ui::PointerEventData& e) {
    // A drag that was sent back has had its end already, so the board gets no second one. Both
    // flags are cleared before endDragEvent runs.
    if (!sentBack_ && ToBoard())
        if (auto* input = Board()) input->OnEndDrag(e);
    sentBack_ = false;
    isDragging = false;
    if (endDragEvent) endDragEvent();
}

}  // namespace dunmere::tutorial
