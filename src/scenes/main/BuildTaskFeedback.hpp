// Builds the task-complete cards' manager with its card template, and the weekly track's progress toast,
// in the interface that stays over the town and the board.
#pragma once

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::main {

void BuildTaskFeedback(engine::GameObject& registryObject);

}  // namespace dunmere::scenes::main
