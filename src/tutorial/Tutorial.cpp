#include "tutorial/Tutorial.hpp"

#include <spdlog/spdlog.h>

#include "frame/DataManager.hpp"
#include "services/AnalyticsEvents.hpp"
#include "tutorial/NudgeManager.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

namespace {
void SavePlayerData() {
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}
}  // namespace

frame::TutorialPlayerData* Tutorial::Record() const {
    auto* manager = TutorialManager::Instance();
    return manager ? manager->TryToGetTutorialPlayerData(tutorialType) : nullptr;
}

void Tutorial::Awake() {
    if (auto* manager = TutorialManager::Instance()) manager->RegisterTutorial(*this);
}

void Tutorial::OnDestroy() {
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    // Leaving with the scene mid-run: the layer lets go of this tutorial's pieces; the record keeps its
    // step, so the tutorial resumes there when its scene comes back.
    if (manager->CurrentTutorial() == this) {
        if (currentStep_) currentStep_->ForceEndStep();
        currentStep_ = nullptr;
        HideInputBlocker();
    }
    manager->DeregisterTutorial(*this);
}

void Tutorial::LoadDefaultData() {
    auto* manager = TutorialManager::Instance();
    if (!manager || manager->TryToGetTutorialPlayerData(tutorialType)) return;
    manager->AddTutorialPlayerData({tutorialType, frame::TutorialState::None, 0, 0});
}

void Tutorial::StartTutorial() {
    auto* manager = TutorialManager::Instance();
    // The player data may have been replaced since the tutorial registered: its record is made anew.
    if (!Record()) LoadDefaultData();
    frame::TutorialPlayerData* record = Record();
    if (!manager || !record || record->IsCompleted()) return;
    if (auto* nudges = NudgeManager::Instance()) nudges->StopNudge();
    services::TutorialAnalytics::TutorialStart(tutorialType);
    if (auto* view = TutorialView::Current()) view->EnableInputBlocker();
    // A start of the running tutorial starts its step again: the step's pieces go off first.
    if (currentStep_) currentStep_->ForceEndStep();
    currentStep_ = nullptr;
    manager->SetCurrentTutorial(this);
    ChangeTutorialState(frame::TutorialState::Running);
    record = Record();
    if (record->lastRunningStep < 0 || record->lastRunningStep >= static_cast<int>(tutorialSteps.size())) {
        spdlog::warn("tutorial {}: saved step {} is not among its {} steps; it starts from its first step",
                     services::TutorialAnalytics::TypeName(tutorialType), record->lastRunningStep, tutorialSteps.size());
        record->lastRunningStep = 0;
    }
    if (tutorialSteps.empty()) return OnStepComplete();
    StartNextStep();
}

void Tutorial::StartNextStep() {
    const frame::TutorialPlayerData* record = Record();
    if (!record) return;
    currentStep_ = tutorialSteps[static_cast<size_t>(record->lastRunningStep)].get();
    currentStep_->StartStep([this] { OnStepComplete(); });
}

void Tutorial::OnStepComplete() {
    frame::TutorialPlayerData* record = Record();
    if (!record) return;
    record->lastRunningStep += 1;
    if (record->lastRunningStep < static_cast<int>(tutorialSteps.size())) return StartNextStep();

    // The run is over. The record is brought up to date before it is saved, so a restart never finds a
    // finished run pointing past its steps.
    TutorialManager::OpenSaveGate();
    record->lastRunningStep = 0;
    record->playedCount += 1;
    const bool complete = record->playedCount >= playedCount;
    ChangeTutorialState(complete ? frame::TutorialState::Complete : frame::TutorialState::None);
    if (complete) services::TutorialAnalytics::TutorialComplete(tutorialType);
    currentStep_ = nullptr;
    if (auto* manager = TutorialManager::Instance()) manager->SetCurrentTutorial(nullptr);
    HideInputBlocker();
    if (auto* manager = TutorialManager::Instance()) manager->OnTutorialComplete(tutorialType);
}

void Tutorial::ForceStopTutorial() {
    services::TutorialAnalytics::TutorialForcefullyStop(tutorialType);
    if (currentStep_) currentStep_->ForceEndStep();
    currentStep_ = nullptr;
    if (frame::TutorialPlayerData* record = Record()) record->lastRunningStep = 0;
    SavePlayerData();
    HideInputBlocker();
}

void Tutorial::EndCurrentStep() {
    if (currentStep_) currentStep_->EndStep();
}

void Tutorial::ChangeTutorialState(frame::TutorialState state) {
    frame::TutorialPlayerData* record = Record();
    if (!record) return;
    record->state = state;
    SavePlayerData();
}

void Tutorial::HideInputBlocker() {
    if (auto* view = TutorialView::Current()) view->DisableInputBlocker();
}

}  // namespace dunmere::tutorial
