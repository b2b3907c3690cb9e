// BaseTutorialStep is one stage of a tutorial: after its delay it sets the storage save gate, waits for
// open popups to close, switches on its pieces (highlights, hand, dialogue, waits) and stays until it is
// ended (by a click action, its kind's own check or a scroll) or force-ended. The board kinds (merge,
// tap, move to storage) find their cells first; see BoardTutorialSteps.hpp.
//
// Life cycle of one start:
//   StartStep        the completion callback is kept; markComplete marks the tutorial complete
//   (delay, >= 1 frame)  the save gate takes saveData; with a popup open the step waits for hides
//   ActiveStepData   the pieces switch on, in list order
//   EndStep          reported, the view's actions cleared, the pieces off, the tutorial advanced, saved
//   ForceEndStep     the pieces off and the callback dropped; nothing reported or saved
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.hpp"
#include "tutorial/TutorialStepData.hpp"

namespace dunmere::frame::ui {
class BaseView;
}

namespace dunmere::tutorial {

class Tutorial;

class BaseTutorialStep {
public:
    // Seconds input stays off after a popup hid, before the step goes on.
    static constexpr double VIEW_HIDE_SETTLE_SECONDS = 0.2;

    virtual ~BaseTutorialStep();

    // --- Scene data ---
    int stepId = 0;
    std::string featureId;
    bool saveData = false;
    bool markComplete = false;
    bool isWaitForViewHide = true;
    float startStepDelay = 0;
    std::vector<std::unique_ptr<TutorialStepData>> stepDatas;

    // The tutorial that owns the step and hosts its routines (set when the tutorial is built).
    Tutorial* tutorial = nullptr;

    void StartStep(std::function<void()> onStepComplete);
    virtual void EndStep();
    virtual void ForceEndStep();
    // The pieces switch on (the kinds find their cells first).
    virtual void ActiveStepData();
    void DeactiveStepData();
    // Whether the step's pieces are on (activated and not yet ended).
    bool IsActive() const { return active_; }

protected:
    // Runs fn after `seconds` of game time on the tutorial's object; the step keeps the handle and stops
    // it when it ends, so nothing of an ended step runs late.
    void RunLater(double seconds, std::function<void()> fn);

private:
    engine::Routine DelayedStart();
    void OnViewHide(frame::ui::BaseView* view);
    void StopPending();
    void StopWaitingForViews();

    std::function<void()> onStepComplete_;
    engine::RoutineHandle startStepCO_;
    std::vector<engine::RoutineHandle> pending_;
    bool waitingForViews_ = false;
    bool settling_ = false;
    bool active_ = false;
};

}  // namespace dunmere::tutorial
