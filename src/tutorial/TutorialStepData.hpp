// TutorialStepData is one piece a tutorial step switches on when it activates and off when it ends (an
// overlay with a hole over the target, the hand, the dialogue bubble, lifted board cells, a wait); the
// kinds are in BoardStepData.hpp, UiStepData.hpp and TownStepData.hpp. A piece's delayed parts run on the
// step's tutorial and are cancelled by Deactive, so an ended step never shows or registers anything.
#pragma once

#include <functional>
#include <vector>

#include "engine/Routine.hpp"

namespace dunmere::tutorial {

class BaseTutorialStep;

class TutorialStepData {
public:
    virtual ~TutorialStepData();

    // The step that lists the piece (set when the tutorial is built).
    BaseTutorialStep* step = nullptr;

    // Called only by the owning step, in list order.
    virtual void Active() = 0;
    virtual void Deactive() = 0;

protected:
    // Runs fn after `seconds` of game time on the step's tutorial; CancelLater stops what is pending.
    void Later(double seconds, std::function<void()> fn);
    void CancelLater();

private:
    std::vector<engine::RoutineHandle> pending_;
};

}  // namespace dunmere::tutorial
