// TutorialManager runs the step-by-step tutorials. Until the tutorials are built every tutorial counts
// as complete and none runs, so nothing in the frame waits for one.
#pragma once

#include <set>
#include <vector>

#include "frame/Manager.hpp"
#include "tutorial/TutorialType.hpp"

namespace dunmere::tutorial {

class TutorialManager : public frame::Manager<TutorialManager> {
public:
    // Starts the tutorial when it is registered and not yet complete; none is registered yet, so the
    // request is only remembered (the board's entry asks for the first ones).
    void StartTutorial(TutorialType type);
    bool IsTutorialRunning() const { return tutorialRunning; }
    bool IsTutorialComplete(TutorialType type) const { return !incomplete.count(type); }
    // The player did what the tutorial teaches on their own (storage marks UseStorage when an item goes in).
    void MaskTutorialComplete(TutorialType type) { incomplete.erase(type); }
    void ForceFullyStopTutorial(TutorialType /*type*/) {}

    // What StartTutorial was asked for, in order.
    std::vector<TutorialType> requested;
    // Scene data of this stand-in: tutorials that do not count as complete, and a running flag.
    std::set<TutorialType> incomplete;
    bool tutorialRunning = false;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::tutorial
