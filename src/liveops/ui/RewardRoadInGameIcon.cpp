/*
 * Shows the current step's progress on the board and animates it as points arrive. SetView,
 * UpdateFillbar and FillCurrentTargetProgress all lead to StartCount, which runs one routine for
 * the label and one for the bar; the bar's routine also runs the end action. pendingEnd_ holds
 * that action in the meantime, so a count that is replaced passes it to the next. ShowIcon
 * registers the scroll listener and the countdown, and Unsubscribe undoes both on hiding, at the
 * countdown's end and on destruction.
 */
#include "liveops/ui/RewardRoadInGameIcon.hpp"

#include <algorithm>
#include <utility>

#include <spdlog/fmt/fmt.h>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/RewardRoadTargetCompleteToast.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"
#include "orders/ui/GameOrderViews.hpp"

namespace dunmere::liveops::ui {

using engine::motion::Ease;
using engine::motion::Tween;

namespace {
orders::ui::GameOrderViews* OrderStrip() {
    auto* orders = orders::OrderManager::Instance();
    return orders ? orders->gameOrderViews.Get() : nullptr;
}
}  // namespace

engine::Transform* RewardRoadInGameIcon::RewardTransform() const {
    auto* view = targetRewardView.Get();
    return view ? &view->transform() : nullptr;
}

void RewardRoadInGameIcon::ShowIcon() {
    // Dropping earlier registrations first lets ShowIcon be called again without the scroll
    // listener being registered twice.
    Unsubscribe();
    if (auto* manager = RewardRoadEventManager::Instance()) endTime = manager->EndTime();
    if (auto* strip = OrderStrip(); strip && strip->scrollRect) {
        scroll_ = strip->scrollRect;
        scroll_->onValueChanged.Register(this, &RewardRoadInGameIcon::OnScroll);
    }
    gameObject().SetActive(true);
    SubscribeCountdown();
    SetView();
}

void RewardRoadInGameIcon::HideIcon() {
    Unsubscribe();
    gameObject().SetActive(false);
}

void RewardRoadInGameIcon::SetView() {
    auto* manager = RewardRoadEventManager::Instance();
    const RewardRoadEventTargetData* step = manager ? manager->GetCurrentEventTargetData() : nullptr;
    // With no current step the icon is left as it stands, without scaling in or counting.
    if (!step) return;
    if (auto* view = targetRewardView.Get(); view && step->targetReward) view->SetReward(*step->targetReward, "");
    transform().localScale = {0, 0, 1};
    Tween::Scale(transform(), 1.f, SCALE_IN_SECONDS).SetEase(Ease::OutBack);
    // The strip's layout gets the same duration as the icon's scaling, so the two move together.
    orders::services::LayoutAdjustAnimation(SCALE_IN_SECONDS, 0);
    // Setting the points before the call makes the count start and end at the same number. With 30
    // points of 50 the label reads "30/50" from its first step, while the bar moves from its
    // present fill to 0.6.
    earnedPoints = manager->EarnedPoints();
    UpdateFillbar(earnedPoints, *step, {});
}

void RewardRoadInGameIcon::UpdateFillbar(int points, const RewardRoadEventTargetData& step, std::function<void()> endAction) {
    // The old value must be read before earnedPoints is overwritten, as it is where the label
    // starts counting.
    const int old = earnedPoints;
    earnedPoints = points;
    if (auto* view = targetRewardView.Get(); view && step.targetReward) view->SetReward(*step.targetReward, "+");
    // A step without a positive target counts as full, which also avoids dividing by zero. The
    // ratio is not capped: 60 points of 50 give 1.2, which BarRoutine treats as complete just like
    // 1.
    const float end = step.targetPoints > 0 ? float(points) / float(step.targetPoints) : 1.f;
    StartCount(old, points, step.targetPoints, end, std::move(endAction));
}

void RewardRoadInGameIcon::FillCurrentTargetProgress(const RewardRoadEventTargetData& step, std::function<void()> onAnimationEnd) {
    StartCount(earnedPoints, step.targetPoints, step.targetPoints, 1.f, std::move(onAnimationEnd));
}

void RewardRoadInGameIcon::StartCount(int from, int to, int target, float barEnd, std::function<void()> endAction) {
    // A new count replaces the one under way; the replaced count's end action runs at the end of the new
    // one, so no step's toast or reward flight is lost.
    StopRoutine(label_);
    StopRoutine(bar_);
    if (pendingEnd_) {
        // Actions pile up in order. If counts A, B and C start before any of them ends, the end of
        // C's count runs A's action, then B's, then C's. The older action is known to be set here;
        // the newer one may be empty and is checked.
        endAction = [first = std::move(pendingEnd_), then = std::move(endAction)] {
            first();
            if (then) then();
        };
    }
    // The action is stored before the routines start, because BarRoutine takes it from this member
    // and not from a parameter.
    pendingEnd_ = endAction;
    label_ = StartRoutine(LabelRoutine(from, to, target));
    bar_ = StartRoutine(BarRoutine(barEnd));
}

engine::Routine RewardRoadInGameIcon::LabelRoutine(int from, int to, int target) {
    for (float t = 0;;) {
        t += COUNT_RATE * float(engine::Time::deltaTime);
        const float u = std::min(t, 1.f);
        // Counting from 10 to 30 against a target of 50, a quarter of the way gives "15/50". The
        // cast drops fractions, and the cap on u makes the last step land on the final number.
        if (auto* text = progressText.Get()) text->SetText(fmt::format("{}/{}", int(float(from) + float(to - from) * u), target));
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine RewardRoadInGameIcon::BarRoutine(float end) {
    auto* bar = rectFillBar.Get();
    // The start is the bar's actual fill and not one worked out from points, so a count that
    // replaces another goes on from where the bar stopped, without a jump.
    const float start = bar ? bar->FillAmount : 0.f;
    for (float t = 0;;) {
        t += COUNT_RATE * float(engine::Time::deltaTime);
        if (auto* live = rectFillBar.Get()) live->Fill(start + (end - start) * std::min(t, 1.f));
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    if (end >= 1) {
        if (auto* a = animator.Get()) a->Play(ON_COMPLETE_STATE);
        engine::Ref<frame::ui::RectFillBar> barRef = rectFillBar;
        // This wait belongs to the shared runner and not to bar_, so StopRoutine(bar_) does not
        // cancel it. It is longer than the delay before the end action, so that action starts
        // while the bar is still full.
        if (auto* runner = frame::CoroutineRunner::Instance())
            runner->Wait(EMPTY_AFTER_FULL_SECONDS, [barRef] {
                if (auto* live = barRef.Get()) live->Fill(0);
            });
    }
    co_await engine::WaitSeconds{END_ACTION_DELAY_SECONDS};
    // The member is emptied before the call because the action may start a new count. If it were
    // still set, StartCount would chain it in and it would run again.
    if (auto endAction = std::exchange(pendingEnd_, {})) endAction();
}

void RewardRoadInGameIcon::PlayWobbleAnimation() {
    auto* target = tokenTransform.Get();
    if (!target) return;
    // A wobble still under way is ended first, so two shakes never work on the same scale. The new
    // one sets the scale back to exactly 1 when it completes, whatever size it began from.
    Tween::Kill(target);
    engine::Ref<engine::Transform> ref(target);
    Tween::ShakeScale(*target, 0.5f, {0.2f, 0.2f, 0.2f}, 10, 90, true).OnComplete([ref] {
        if (auto* live = ref.Get()) live->localScale = {1, 1, 1};
    });
    if (auto* a = animator.Get()) a->Play(WOBBLE_STATE);
}

void RewardRoadInGameIcon::TargetCompleteToast(const std::string& toastText, bool isGrandReward) {
    if (auto* toast = toastView.Get()) toast->ShowToast(toastText, isGrandReward);
}

void RewardRoadInGameIcon::OnIconClick() {
    if (auto* manager = RewardRoadEventManager::Instance()) manager->ShowRewardRoadView();
}

void RewardRoadInGameIcon::OnScroll(engine::Vec2) {
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const auto* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!rect) return;
    // All the corners must lie on the screen, edges included, so an icon that is partly cut off
    // counts as not visible. On a screen 1080 wide, one corner at x = 1085 is enough to make it
    // false.
    bool inside = true;
    for (const engine::Vec3& corner : rect->GetWorldCorners()) {
        const engine::Vec2 at = engine::ui::RectTransformUtility::WorldToScreenPoint(root ? root->eventCamera() : nullptr, corner);
        inside = inside && at.x >= 0 && at.x <= float(engine::Screen::width) && at.y >= 0 && at.y <= float(engine::Screen::height);
    }
    isIconVisible = inside;
}

void RewardRoadInGameIcon::OnCountdownEnd() {
    Unsubscribe();
    // The strip is told to drop its event icon before this object is deactivated. HideIcon calls
    // Unsubscribe once more, which by then finds scroll_ empty.
    if (auto* strip = OrderStrip()) strip->RemoveEventIcon();
    HideIcon();
}

// The scroll rect may outlive the icon and its listener refers to this object, so it has to be
// removed before the icon goes.
void RewardRoadInGameIcon::OnDestroy() {
    Unsubscribe();
    EventCountdown::OnDestroy();
}

void RewardRoadInGameIcon::Unsubscribe() {
    UnsubscribeCountdown();
    // The rect saved by ShowIcon is used instead of asking the order strip again, so the listener
    // is removed from the very rect it was added to, even if the strip has changed or gone.
    // Clearing the ref makes repeated calls harmless.
    if (auto* scroll = scroll_.Get()) scroll->onValueChanged.Unregister(this, &RewardRoadInGameIcon::OnScroll);
    scroll_ = {};
}

}  // namespace dunmere::liveops::ui
