/*
 * Runs the idle wait as a routine whose handle, touchCheckCO, Update starts or cancels from frame
 * to frame. When the routine wakes it picks one nudge, which computes its target and calls back
 * into ActivateNudge. isNudgeActive, set there and cleared by StopNudge, keeps later checks from
 * picking again while the hand is out.
 */
#include "tutorial/NudgeManager.hpp"

#include "engine/Input.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "tutorial/NudgeHand.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialNeighbours.hpp"

namespace dunmere::tutorial {

namespace {
bool IsTouching() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0);
}

BaseNudge* FirstThatCan(const std::vector<std::unique_ptr<BaseNudge>>& nudges) {
    for (const auto& nudge : nudges)
        if (nudge && nudge->CanNudge()) return nudge.get();
    return nullptr;
}
}  // namespace

bool NudgeManager::IsTutorialRunning() {
    const auto* tutorials = TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

void NudgeManager::Update() {
    if (!isEnable) return;
    if (isNudgeActive && IsTutorialRunning()) StopNudge();
    if (IsTouching()) StopDetectNudge();
    else StartDetectNudge();
}

void NudgeManager::StartDetectNudge() {
    // Update calls this on each untouched frame, so a wait already under way must be kept; a fresh
    // routine per frame would never be one wait.
    if (!touchCheckCO) touchCheckCO = StartRoutine(TouchCheck());
}

void NudgeManager::StopDetectNudge() {
    if (!touchCheckCO) return;
    StopRoutine(touchCheckCO);
    // The handle is emptied so that the next StartDetectNudge begins a full new wait.
    touchCheckCO = {};
}

engine::Routine NudgeManager::TouchCheck() {
    while (true) {
        // The wait comes before the check: with waitTime 5, checks fall about 5, 10 and 15 seconds
        // after the last touch.
        co_await engine::WaitSeconds{waitTime};
        CheckToNudge();
    }
}

void NudgeManager::CheckToNudge() {
    using frame::ui::BaseView;
    if (IsTutorialRunning() || isNudgeActive || !BaseView::openView().empty() || BaseView::IsViewInQueue() ||
        !frame::EventSystemHelper::IsTouchEnabled())
        return;
    const auto* game = frame::GameManager::Instance();
    BaseNudge* nudge = nullptr;
    if (game && game->IsGameplayRunning()) {
        nudge = FirstThatCan(gameplayNudges);
    } else {
        if (TutorialNeighbours::CanPerformAnyTownTask()) return;
        nudge = FirstThatCan(metaNudges);
    }
    if (nudge) nudge->ActiveNudge();
}

void NudgeManager::ActivateNudge(engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation) {
    NudgeHand* hand = nudgeHand.Get();
    // These exits come before the flag is set, so a refused request does not block later checks.
    if (!hand || IsTutorialRunning() || hand->IsShown()) return;
    isNudgeActive = true;
    hand->PlayTapAnimation(position, scale, rotation);
    StartDetectNudge();
}

void NudgeManager::StopNudge() {
    if (!isEnable) return;
    isNudgeActive = false;
    StopDetectNudge();
    if (auto* hand = nudgeHand.Get()) hand->StopAnimation();
}

}  // namespace dunmere::tutorial
