#include "board/input/InputServices.hpp"

#include "board/animation/ItemAnimationHandler.hpp"

namespace dunmere::board::input::services {

using animation::ItemAnimationHandler;

void PlayOnHoverAnimation(Cell& cell) {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->PlayOnHoverAnimation(cell);
}

void StopOnHoverAnimation() {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->StopOnHoverAnimation();
}

void SetActiveViewToDefaultInfo() {}

}  // namespace dunmere::board::input::services
