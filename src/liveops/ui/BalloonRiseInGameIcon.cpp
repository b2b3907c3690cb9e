/*
 * Keeps the board icon's bar, count and claim marker in step with the event manager's total, in
 * which tokens still waiting to be added count as gathered. ShowIcon writes the whole state at
 * once, while UpdateView runs two routines side by side, one for the text and one for the bar.
 * Both start from what was shown before, the text by way of oldProgress, and the bar's routine
 * settles the state at its end. With no manager or no next rung the shown values are left as they
 * are.
 */
#include "liveops/ui/BalloonRiseInGameIcon.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::liveops::ui {

namespace {
constexpr float COUNT_SPEED = 2.f;  // half a second for the whole move
constexpr float SETTLE_SECONDS = 0.2f;
int Total(const BalloonRiseEventManager& m) { return m.ProgressPoint() + m.RemainingToAdd(); }
}  // namespace

void BalloonRiseInGameIcon::ShowIcon() {
    auto* manager = BalloonRiseEventManager::Instance();
    // The end time has to be in place before SubscribeCountdown starts the ticking below.
    if (manager) endTime = manager->EndTime();
    UpdateRewards();
    gameObject().SetActive(true);
    SetView();
    SubscribeCountdown();
}

void BalloonRiseInGameIcon::HideIcon() {
    UnsubscribeCountdown();
    gameObject().SetActive(false);
}

void BalloonRiseInGameIcon::OnIconClick() {
    if (auto* manager = BalloonRiseEventManager::Instance()) manager->ShowBalloonRiseView(false);
}

void BalloonRiseInGameIcon::UpdateRewards() {
    auto* manager = BalloonRiseEventManager::Instance();
    if (!manager) return;
    // Taken before the check for a next rung, so the starting point of the next count is right
    // even when no rung is left to show.
    oldProgress = Total(*manager);
    const MileStoneData* next = manager->GetCurrentMileStoneData();
    if (!next) return;
    for (size_t i = 0; i < rewardViews.size(); ++i) {
        economy::ui::RewardView* view = rewardViews[i].Get();
        if (!view) continue;
        // A slot without a matching reward, or with a null one, is hidden; two slots and one
        // reward leave the second slot off.
        const bool shown = i < next->rewards.size() && next->rewards[i];
        view->gameObject().SetActive(shown);
        if (shown) view->SetReward(*next->rewards[i], "+");
    }
}

void BalloonRiseInGameIcon::SetView() {
    auto* manager = BalloonRiseEventManager::Instance();
    const MileStoneData* next = manager ? manager->GetCurrentMileStoneData() : nullptr;
    if (!next) return;
    const int total = Total(*manager);
    // With 30 tokens against a threshold of 40 the bar stands at 0.75 and the text reads 30/40.
    if (auto* bar = progressFillBar.Get()) bar->SetFillAmount(float(total) / float(next->milestone));
    if (auto* text = progressText.Get()) text->SetText(fmt::format("{}/{}", total, next->milestone));
    SetState(total >= next->milestone, false);
}

void BalloonRiseInGameIcon::SetState(bool claimable, bool startTutorial) {
    engine::GameObject* marker = goButton.Get();
    if (!claimable) {
        animatorState_ = STATIC_STATE;
        engine::motion::Tween::Kill(&transform());
        // Killing the punch can leave the icon tilted mid-swing, so the rotation is put back by
        // hand.
        transform().localRotation = 0;
        if (marker) marker->SetActive(false);
        return;
    }
    // Already wobbling: a further call neither restarts the swing nor asks for the tutorial again.
    if (marker && marker->activeSelf() && animatorState_ == WOBBLE_STATE) return;
    animatorState_ = WOBBLE_STATE;
    engine::motion::Tween::Kill(&transform());
    engine::motion::Tween::PunchRotation(transform(), 8, 0.8f, 6).SetLoops(-1);
    if (marker) marker->SetActive(true);
    if (startTutorial)
        if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::Balloon2);
}

void BalloonRiseInGameIcon::UpdateView() {
    auto* manager = BalloonRiseEventManager::Instance();
    const MileStoneData* next = manager ? manager->GetCurrentMileStoneData() : nullptr;
    if (!next || !gameObject().activeInHierarchy()) return;
    const int total = Total(*manager);
    // Two runs must not write to the same text and bar. A run cut short has not moved oldProgress,
    // so after 10 to 12 is interrupted by a total of 14, the count starts from 10 again and the
    // bar from where it stands.
    StopAllRoutines();
    StartRoutine(CountText(oldProgress, total, next->milestone));
    const float from = progressFillBar ? progressFillBar->fillAmount() : 0.f;
    StartRoutine(FillBar(from, float(total) / float(next->milestone), total, next->milestone));
}

engine::Routine BalloonRiseInGameIcon::CountText(int from, int to, int threshold) {
    for (float t = 0;; t += COUNT_SPEED * float(engine::Time::deltaTime)) {
        const float k = std::min(t, 1.f);
        if (auto* text = progressText.Get()) text->SetText(fmt::format("{}/{}", int(float(from) + float(to - from) * k), threshold));
        // Tested after the write, so the last pass, with k held at 1, shows exactly the final
        // number. From 10 to 14, a quarter of a second gives k = 0.5 and the text 12.
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine BalloonRiseInGameIcon::FillBar(float from, float to, int total, int threshold) {
    for (float t = 0;; t += COUNT_SPEED * float(engine::Time::deltaTime)) {
        if (auto* bar = progressFillBar.Get()) bar->SetFillAmount(from + (to - from) * std::min(t, 1.f));
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{SETTLE_SECONDS};
    // Moved on only once the bar has arrived; the marker and the tutorial follow in the same step.
    oldProgress = total;
    SetState(total >= threshold, true);
}

}  // namespace dunmere::liveops::ui
