/*
 * Keeps one remembered value for each mask, saved separately but restored together; restoring
 * leaves the remembered values in place, so doing it twice gives the same masks.
 */
#include "board/input/BaseMover.hpp"

namespace dunmere::board::input {

void BaseMover::Awake() {
    defaultstartDragMask = startDragMask;
    defaultEndDragMask = endDragMask;
}

void BaseMover::SetDragStartMask(uint32_t mask) {
    defaultstartDragMask = startDragMask;
    startDragMask = mask;
}

void BaseMover::SetDragEndMask(uint32_t mask) {
    defaultEndDragMask = endDragMask;
    endDragMask = mask;
}

void BaseMover::RestoreLayers() {
    startDragMask = defaultstartDragMask;
    endDragMask = defaultEndDragMask;
}

}  // namespace dunmere::board::input
