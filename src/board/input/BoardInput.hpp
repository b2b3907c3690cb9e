// Builds the board's input into the board scene: the input manager on the board object (whose children,
// the cells, carry the colliders that presses hit), the board's item mover with its masks and sorting
// layers, and the selection handler with its frame.
#pragma once

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::board::input {

// The sorting layer of an item while it is dragged, in front of everything else on the board.
inline constexpr const char* DRAGGED_ITEM_SORTING_LAYER = "DraggedItem";

// cellSize is the side of one cell in world units (the frame's size).
void BuildBoardInput(engine::GameObject& board, float cellSize);

}  // namespace dunmere::board::input
