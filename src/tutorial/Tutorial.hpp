// Tutorial is one tutorial of a loaded scene: its ordered steps, the number of finished runs after which
// it counts as complete, and the saved record of what the player reached. It registers with the
// tutorial manager when its object wakes (so the check run in the frame its scene finished loading finds
// it) and leaves the registry when it is destroyed, so a tutorial can only start while its scene (the
// board or the town) is loaded. Its object hosts the timed
// routines of its steps and their pieces, so they end with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "frame/data/TutorialPlayerData.hpp"
#include "tutorial/BaseTutorialStep.hpp"
#include "tutorial/TutorialType.hpp"

namespace dunmere::tutorial {

class Tutorial : public engine::Component {
public:
    // --- Scene data ---
    int playedCount = 1;
    TutorialType tutorialType = TutorialType::None;
    std::vector<std::unique_ptr<BaseTutorialStep>> tutorialSteps;

    TutorialType Type() const { return tutorialType; }
    // The saved record of this tutorial (bound at registration); none before. Never keep the pointer.
    const frame::TutorialPlayerData* Record() const;
    // Changes the saved record (none before it is bound); saving is the caller's.
    void ChangeRecord(const std::function<void(frame::TutorialPlayerData&)>& change);
    BaseTutorialStep* CurrentStep() const { return currentStep_; }

    // Starts (or resumes) the tutorial at its record's step, unless it is complete.
    void StartTutorial();
    // Stops the running step without reporting it done; the record goes back to the first step.
    void ForceStopTutorial();
    // Ends the current step normally.
    void EndCurrentStep();
    // Sets the record's state and saves the player data.
    void ChangeTutorialState(frame::TutorialState state);
    // Binds the record of this type, making a fresh one when the player data has none.
    void LoadDefaultData();

protected:
    // Registration with the manager, when the object wakes; leaving it, when it is destroyed.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void StartNextStep();
    void OnStepComplete();
    void HideInputBlocker();

    BaseTutorialStep* currentStep_ = nullptr;
};

}  // namespace dunmere::tutorial
