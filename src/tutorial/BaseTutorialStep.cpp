/*
 * Carries a step from its delayed start, through any wait for popups, to the switching on and off
 * of its pieces. The waits run as routines on the owning tutorial, so StartStep activates nothing
 * when that is unset. The stored completion callback doubles as the mark of a started step, and
 * StopPending is the shared cleanup for a restart, an end and a forced end. Pieces keep their own
 * list of timed calls, which that cleanup does not touch.
 */
#include "tutorial/BaseTutorialStep.hpp"

#include "frame/DataManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "tutorial/Tutorial.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

namespace {
// The address keeps the keys of live steps apart; registering and deregistering must use the same
// key.
std::string ViewHideKey(const BaseTutorialStep* step) { return "TutorialStep:" + std::to_string(reinterpret_cast<uintptr_t>(step)); }
}  // namespace

BaseTutorialStep::~BaseTutorialStep() = default;
TutorialStepData::~TutorialStepData() = default;

void BaseTutorialStep::StartStep(std::function<void()> onStepComplete) {
    onStepComplete_ = std::move(onStepComplete);
    if (markComplete)
        if (auto* manager = TutorialManager::Instance()) manager->CompleteCurrentTutorial(frame::TutorialState::Complete);
    StopPending();
    if (tutorial) startStepCO_ = tutorial->StartRoutine(DelayedStart());
}

engine::Routine BaseTutorialStep::DelayedStart() {
    // Never within StartStep: the step that ended this frame finishes first.
    co_await engine::NextFrame{};
    if (startStepDelay > 0) co_await engine::WaitSeconds{startStepDelay};
    // With the handle emptied here, a step that ends during its own activation does not make
    // StopPending stop the routine it is running in.
    startStepCO_ = {};
    if (saveData)
        TutorialManager::OpenSaveGate();
    else
        frame::PlayerPrefsHelper::SetSaveData(false);
    if (isWaitForViewHide && !frame::ui::BaseView::openView().empty()) {
        waitingForViews_ = true;
        frame::ui::BaseView::RegisterOnViewHide(tutorial, ViewHideKey(this),
                                                [this](frame::ui::BaseView* view) { OnViewHide(view); });
        co_return;
    }
    ActiveStepData();
}

void BaseTutorialStep::OnViewHide(frame::ui::BaseView* /*view*/) {
    // Hides during a settle start no second one. If another view is queued when the 0.2 seconds
    // are up, the step stays registered and the next hide begins a new settle.
    if (settling_) return;
    settling_ = true;
    frame::EventSystemHelper::DisableInput();
    RunLater(VIEW_HIDE_SETTLE_SECONDS, [this] {
        settling_ = false;
        frame::EventSystemHelper::EnableInput();
        if (frame::ui::BaseView::IsViewInQueue()) return;
        // Deregistering comes before activation, or a popup closed later in the step would switch
        // the pieces on again.
        StopWaitingForViews();
        ActiveStepData();
    });
}

void BaseTutorialStep::StopWaitingForViews() {
    if (!waitingForViews_) return;
    waitingForViews_ = false;
    frame::ui::BaseView::DeregisterOnViewHide(tutorial, ViewHideKey(this));
}

void BaseTutorialStep::RunLater(double seconds, std::function<void()> fn) {
    if (!tutorial) return;
    pending_.push_back(tutorial->StartRoutine(frame::CoroutineRunner::WaitTime(seconds, std::move(fn))));
}

void BaseTutorialStep::StopPending() {
    if (tutorial) {
        if (startStepCO_) tutorial->StopRoutine(startStepCO_);
        for (const auto& handle : pending_) tutorial->StopRoutine(handle);
    }
    startStepCO_ = {};
    pending_.clear();
    // Input was switched off for the settle after a popup; an end of the step must not leave it off.
    if (settling_) {
        settling_ = false;
        frame::EventSystemHelper::EnableInput();
    }
    StopWaitingForViews();
}

void BaseTutorialStep::ActiveStepData() {
    active_ = true;
    for (auto& piece : stepDatas) piece->Active();
}

void BaseTutorialStep::DeactiveStepData() {
    // A step ended during its delay or popup wait has no pieces on, so their Deactive is not run.
    if (!active_) return;
    active_ = false;
    for (auto& piece : stepDatas) piece->Deactive();
}

void BaseTutorialStep::EndStep() {
    // Only a started step ends, once.
    if (!onStepComplete_) return;
    if (auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordFeatureStepCompleteEvent(stepId, featureId);
    StopPending();
    if (auto* view = TutorialView::Current()) {
        view->ClearClickAction();
        view->ClearEndAction();
    }
    DeactiveStepData();
    // Taking the callback out before calling it makes a nested EndStep return at once, and lets
    // the callback start this same step again without its new callback being wiped.
    auto advance = std::move(onStepComplete_);
    onStepComplete_ = nullptr;
    advance();
    // Saving after the callback includes what the callback changed in the player data.
    if (saveData)
        if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

void BaseTutorialStep::ForceEndStep() {
    StopPending();
    // The view's actions belong to this step's pieces, which go off now.
    if (auto* view = TutorialView::Current()) {
        view->ClearClickAction();
        view->ClearEndAction();
    }
    DeactiveStepData();
    onStepComplete_ = nullptr;
}

// --- Pieces ------------------------------------------------------------------------------------------

void TutorialStepData::Later(double seconds, std::function<void()> fn) {
    Tutorial* host = step ? step->tutorial : nullptr;
    if (!host) return;
    pending_.push_back(host->StartRoutine(frame::CoroutineRunner::WaitTime(seconds, std::move(fn))));
}

// A piece that uses Later must call this from its Deactive, since StopPending stops the step's
// routines and not these.
void TutorialStepData::CancelLater() {
    Tutorial* host = step ? step->tutorial : nullptr;
    if (host)
        for (const auto& handle : pending_) host->StopRoutine(handle);
    pending_.clear();
}

}  // namespace dunmere::tutorial
