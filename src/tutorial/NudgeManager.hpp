// NudgeManager points the idle player at the next thing to press: once nobody has touched the screen for
// the wait time, and nothing else is going on (no tutorial, view, queued view or blocked input), the first
// nudge of the board's or the town's list that may show sends the hand to its target. The hand stays until
// StopNudge: a view opening, a tutorial starting or a touch on the town.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"
#include "tutorial/Nudges.hpp"

namespace dunmere::tutorial {

class NudgeHand;

class NudgeManager : public frame::SerializedManager<NudgeManager> {
public:
    // --- Scene data ---
    // Nudges work at all; when false idleness is not watched and StopNudge does nothing.
    bool isEnable = false;
    engine::Ref<NudgeHand> nudgeHand;
    // Seconds of idleness before a check, and between checks.
    float waitTime = 5;
    std::vector<std::unique_ptr<BaseNudge>> metaNudges;      // the town's, in priority order
    std::vector<std::unique_ptr<BaseNudge>> gameplayNudges;  // the board's, in priority order

    bool isNudgeActive = false;
    engine::RoutineHandle touchCheckCO;

    void StopNudge();
    // Called by the nudge kinds: shows the hand unless a tutorial runs or the hand is already shown.
    void ActivateNudge(engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation);
    void StartDetectNudge();
    void StopDetectNudge();
    // One check: the first nudge that may show now, if the game is idle enough for one.
    void CheckToNudge();

protected:
    // Life cycle: Update every frame while enabled restarts the idle time at every touch (a held mouse
    // button counts as one) and ends a showing nudge once a tutorial runs.
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    engine::Routine TouchCheck();
    static bool IsTutorialRunning();
};

}  // namespace dunmere::tutorial
