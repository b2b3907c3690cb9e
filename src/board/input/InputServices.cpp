/*
 * Forwards hover animation and info panel requests to the current handler instances and does
 * nothing while an instance is absent, so callers such as BoardItemMover need no check of their
 * own.
 */
#include "board/input/InputServices.hpp"

#include "board/animation/ItemAnimationHandler.hpp"
#include "board/ui/InfoViews.hpp"

namespace dunmere::board::input::services {

using animation::ItemAnimationHandler;

void PlayOnHoverAnimation(Cell& cell) {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->PlayOnHoverAnimation(cell);
}

void StopOnHoverAnimation() {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->StopOnHoverAnimation();
}

void SetActiveViewToDefaultInfo() {
    if (auto* panel = ui::InfoViews::Instance()) panel->SetActiveViewToDefaultInfo();
}

}  // namespace dunmere::board::input::services
