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

const frame::TutorialPlayerData* Tutorial::Record() const {
    auto* manager = TutorialManager::Instance();
    return manager ? manager->TryToGetTutorialPlayerData(tutorialType) : nullptr;
}

void Tutorial::ChangeRecord(const std::function<void(frame::TutorialPlayerData&)>& change) {
    if (auto* manager = TutorialManager::Instance()) manager->ChangeTutorialPlayerData(tutorialType, change);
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
    const frame::TutorialPlayerData* record = Record();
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
        ChangeRecord([](frame::TutorialPlayerData& r) { r.lastRunningStep = 0; });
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
    if (!Record()) return;
    ChangeRecord([](frame::TutorialPlayerData& r) { r.lastRunningStep += 1; });
    if (Record()->lastRunningStep < static_cast<int>(tutorialSteps.size())) return StartNextStep();

    // The run is over. The record is brought up to date before it is saved, so a restart never finds a
    // finished run pointing past its steps.
    TutorialManager::OpenSaveGate();
    ChangeRecord([](frame::TutorialPlayerData& r) {
        r.lastRunningStep = 0;
        r.playedCount += 1;
    });
    const bool complete = Record()->playedCount >= playedCount;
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
    ChangeRecord([](frame::TutorialPlayerData& r) { r.lastRunningStep = 0; });
    SavePlayerData();
    HideInputBlocker();
}

void Tutorial::EndCurrentStep() {
    if (currentStep_) currentStep_->EndStep();
}

void Tutorial::ChangeTutorialState(frame::TutorialState state) {
    if (!Record()) return;
    ChangeRecord([state](frame::TutorialPlayerData& r) { r.state = state; });
    SavePlayerData();
}

void Tutorial::HideInputBlocker() {
    if (auto* view = TutorialView::Current()) view->DisableInputBlocker();
}

}  // namespace dunmere::tutorial
