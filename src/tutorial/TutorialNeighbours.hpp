// TutorialNeighbours is what the tutorial and its nudges ask of the features above them, in one place: for
// now, whether the town has a task to offer.
#pragma once

namespace dunmere::tutorial {

struct TutorialNeighbours {
    // Asks the area manager whether the player can do one of the town's tasks now (the town's task icons
    // then show the way, so no nudge is needed); no while there is no area manager.
    static bool CanPerformAnyTownTask();
};

}  // namespace dunmere::tutorial
