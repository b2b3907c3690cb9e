/*
 * Answers from the town's AreaManager, and says no while that manager has no instance.
 */
#include "tutorial/TutorialNeighbours.hpp"

#include "town/AreaManager.hpp"

namespace dunmere::tutorial {

bool TutorialNeighbours::CanPerformAnyTownTask() {
    const auto* areas = town::AreaManager::Instance();
    return areas && areas->CanPerformAnyTask();
}

}  // namespace dunmere::tutorial
