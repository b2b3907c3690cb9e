/*
 * Plays the weekly progress toast as several routines that run side by side. Awake waits for the
 * weekly track and registers SetView with it; SetView places the toast, starts CountUp for the
 * numbers, and starts HideLater while the milestone is still ahead or PlayReward once it is
 * reached. Both of these end by calling onComplete, which leads to Hide, and Hide switches the
 * toast object off after the out clip.
 */
#include "orders/ui/WeeklyRewardAnimation.hpp"

#include <algorithm>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "orders/ui/DailyTaskIcon.hpp"
#include "orders/ui/TaskRewardDelivery.hpp"

namespace dunmere::orders::ui {

namespace {
bool BoardShown() { return TaskRewardDelivery::BoardShown(); }

std::string Fraction(int value, int target) { return std::to_string(value) + "/" + std::to_string(target); }
}  // namespace

void WeeklyRewardAnimation::Awake() { StartRoutine(TakeToastSeam()); }

engine::Routine WeeklyRewardAnimation::TakeToastSeam() {
    // The interface may be built before the boot scene's track has started.
    co_await engine::WaitUntil{[] { return WeeklyRewardManager::Instance() != nullptr; }};
    // The track keeps this callback, so it captures a handle and does nothing once the component
    // is gone. OnDestroy passes the same owner pointer to clear it.
    engine::Ref<WeeklyRewardAnimation> self(this);
    WeeklyRewardManager::Instance()->SetProgressToast(this, [self](int oldProgress, const WeeklyTask& milestone) {
        if (auto* animation = self.Get()) animation->SetView(oldProgress, milestone);
    });
}

void WeeklyRewardAnimation::OnDestroy() {
    if (auto* track = WeeklyRewardManager::Instance()) track->ClearProgressToast(this);
}

void WeeklyRewardAnimation::SetView(int oldProgress, const WeeklyTask& milestone) {
    auto* track = WeeklyRewardManager::Instance();
    // Read from the track at this moment, so the points must already be added for the count to
    // move; without a track, old and new are equal.
    const int newProgress = track ? track->WeeklyTaskPlayerData().progress : oldProgress;
    // Kept at 1 or more because the bar divides by it; the text still shows the milestone's own
    // target.
    const int target = std::max(milestone.target, 1);
    if (auto* text = progressText.Get()) text->SetText(Fraction(oldProgress, milestone.target));
    if (auto* bar = fillBar.Get()) bar->Fill(float(oldProgress) / float(target));

    reward = milestone.baseReward;
    if (auto* view = chestRewardView.Get(); view && reward) view->SetReward(*reward, "");
    engine::Ref<WeeklyRewardAnimation> self(this);
    onComplete = [self] {
        if (auto* toast = self.Get()) toast->Hide();
    };

    engine::GameObject* shown = toast.Get();
    if (!shown) return;
    // Taken once, before the first move. Reading it on a later toast would give the spot beside
    // the icon instead of the scene's own place.
    if (!defaultTaken_) {
        // Where the scene put it, once its canvas has laid it out.
        defaultPos = shown->transform().position();
        defaultTaken_ = true;
    }
    shown->SetActive(true);
    const bool board = BoardShown();
    // A shown board that has no icon falls back to the stored place, just as the town does.
    if (auto* icon = board ? DailyTaskIcon::Current() : nullptr) {
        const engine::Vec3 at = icon->transform().position();
        shown->transform().SetPosition({at.x + OffsetXY.x, at.y + OffsetXY.y, at.z});
    } else {
        shown->transform().SetPosition({defaultPos.x, defaultPos.y + TOWN_RISE, 0});
    }
    delivered_ = false;
    countT_ = 0;
    if (auto* a = animator.Get()) a->Play(IN_STATE);
    // An earlier item flight leaves the picture switched off, so it must be shown again.
    if (auto* view = chestRewardView.Get()) {
        if (auto* picture = view->RewardImage()) picture->gameObject().SetActive(true);
    }
    StartRoutine(CountUp(oldProgress, newProgress, milestone.target));
    // With a target of 50, 45 points only hide the toast after the short wait, while 50 or more
    // play the reward.
    if (newProgress < milestone.target)
        StartRoutine(HideLater(SHORT_HIDE_WAIT));
    else
        StartRoutine(PlayReward(reward, board));
}

// After the first wait, t runs from 0 to 1 in about half a second. Going from 10 to 30 with a
// target of 40, t = 0.5 shows 20/40 and a half-full bar. The drawn value is clamped and the end is
// tested after drawing, so the last pass shows the new points exactly.
engine::Routine WeeklyRewardAnimation::CountUp(int oldProgress, int newProgress, int target) {
    co_await engine::WaitSeconds{COUNT_WAIT};
    const float denominator = float(std::max(target, 1));
    for (float t = 0;;) {
        countT_ = std::min(t, 1.f);
        const int shown = int(float(oldProgress) + countT_ * float(newProgress - oldProgress));
        if (auto* text = progressText.Get()) text->SetText(Fraction(shown, target));
        if (auto* bar = fillBar.Get())
            bar->Fill(float(oldProgress) / denominator + countT_ * (float(newProgress - oldProgress) / denominator));
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
        t += COUNT_RATE * float(engine::Time::deltaTime);
    }
}

engine::Routine WeeklyRewardAnimation::HideLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Called through a copy, so the running function stays alive even if onComplete is replaced
    // meanwhile.
    if (auto done = onComplete) done();
}

// A currency reward starts its own animation from the picture and the toast closes at once; an
// item's picture is flown to its target first. No reward, another kind or a missing picture just
// closes the toast. Every path must reach Finish, or the toast would stay on screen.
engine::Routine WeeklyRewardAnimation::PlayReward(economy::RewardPtr paid, bool toBoard) {
    auto* view = chestRewardView.Get();
    engine::ui::Image* picture = view ? view->RewardImage() : nullptr;
    if (picture) picture->gameObject().SetActive(true);
    co_await engine::WaitSeconds{CLAIM_WAIT};
    if (auto* a = animator.Get()) a->Play(CLAIM_STATE);
    const economy::RewardType kind = paid ? paid->RewardType() : economy::RewardType::None;
    if (kind == economy::RewardType::Currency) {
        paid->PlayAnimation(picture ? &picture->transform() : nullptr, true);
        delivered_ = true;
        Finish();
        co_return;
    }
    if (kind != economy::RewardType::Item || !picture) {
        delivered_ = true;
        Finish();
        co_return;
    }
    co_await engine::WaitSeconds{DELIVERY_WAIT};
    // Looked up after the waits, so the target belongs to the screen shown now and not to the one
    // shown when the toast began.
    const TaskRewardDelivery delivery = TaskRewardDelivery::Find(toBoard);
    const engine::Ref<engine::Transform> target = delivery.target;
    engine::Ref<engine::ui::Image> flying(picture);
    const engine::Vec3 start = picture->transform().position();
    bool arrived = false;
    for (float t = 0;;) {
        // Both handles are resolved on each pass since either object can vanish between frames.
        // The end position is read anew as well, so a moving target is followed.
        engine::Transform* end = target.Get();
        engine::ui::Image* image = flying.Get();
        // The board went while the picture flew: the toast still closes.
        if (!end || !image) break;
        const float e = moveCurve.Evaluate(std::min(t, 1.f));
        image->transform().SetPosition(start + (end->position() - start) * e);
        if (t >= 1) {
            arrived = true;
            break;
        }
        co_await engine::NextFrame{};
        t += COUNT_RATE * float(engine::Time::deltaTime);
    }
    // The picture is part of the toast and is used again, so it is hidden and put back at its
    // start even when the flight was broken off.
    if (auto* image = flying.Get()) {
        image->gameObject().SetActive(false);
        image->transform().SetPosition(start);
    }
    if (arrived) delivery.Arrive();
    delivered_ = true;
    Finish();
}

void WeeklyRewardAnimation::Finish() {
    if (auto done = onComplete) done();
}

void WeeklyRewardAnimation::Hide() {
    auto* a = animator.Get();
    if (a) a->Play(OUT_STATE);
    StartRoutine(SwitchOffAfter(frame::CoroutineRunner::GetAnimatorClipLength(a, OUT_STATE)));
}

engine::Routine WeeklyRewardAnimation::SwitchOffAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (auto* shown = toast.Get()) shown->SetActive(false);
}

}  // namespace dunmere::orders::ui
