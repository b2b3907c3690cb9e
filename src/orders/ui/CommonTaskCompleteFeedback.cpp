/*
 * Plays one task card from start to hidden: PlayFeedbackAnimation fills the widgets, wakes the
 * card and starts Sequence, which awaits Move in, a hand-over chosen by the reward's type, and
 * Move out. An item reward goes through Deliver and Flight, which carry the completed picture to
 * its target. The way in and the way out share flyInStart_, worked out once at the start, so the
 * card returns to the point it came from even if the board is left meanwhile.
 */
#include "orders/ui/CommonTaskCompleteFeedback.hpp"

#include <algorithm>

#include "economy/chests/ChestManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/SoundManager.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/ui/DailyTaskIcon.hpp"
#include "orders/ui/TaskRewardDelivery.hpp"

namespace dunmere::orders::ui {

namespace {

bool BoardShown() { return TaskRewardDelivery::BoardShown(); }

// t is not clamped, so a curve that overshoots 1 carries the card past its end. From 2 to 6, t =
// 0.25 gives 3.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    if (auto* i = image.Get()) i->SetSprite(sprite);
}

}  // namespace

void CommonTaskCompleteFeedback::Awake() { defaultPos = transform().position(); }

engine::Vec3 CommonTaskCompleteFeedback::FlyInStart() const {
    if (BoardShown()) {
        if (auto* icon = DailyTaskIcon::Current()) return icon->transform().position();
    }
    // Without a board icon the start is TOWN_RISE added to the card's current y: a card at y 3
    // starts from y 4.
    const engine::Vec3 here = transform().position();
    return {here.x, here.y + TOWN_RISE, 0};
}

// A null reward is allowed: the card still plays, and Sequence treats it as RewardType::None.
void CommonTaskCompleteFeedback::PlayFeedbackAnimation(const GameTaskData& gameTaskData, std::function<void()> action) {
    onComplete = std::move(action);
    defaultPosition = transform().position();
    taskReward = gameTaskData.reward;
    const std::string sprite = taskReward ? taskReward->Sprite() : "";
    const std::string quantity = taskReward ? std::to_string(taskReward->Quantity()) : "";
    SetSprite(RewardImage, sprite);
    SetSprite(RewardImageCompleted, sprite);
    SetText(taskName, gameTaskData.taskName);
    SetText(taskNameCompleted, gameTaskData.taskName);
    SetText(rewardCount, quantity);
    SetText(rewardCountCompleted, quantity);
    // The task is finished, so both halves of the fraction are the target: 5 reads "5/5".
    const std::string target = std::to_string(gameTaskData.targetValue);
    SetText(taskTargetValue, target + "/" + target);
    // An earlier Flight leaves the counts transparent, so a replay has to restore them.
    FadeCounts(1);

    // The first activation wakes the card, which takes its rest place from where it was put.
    gameObject().SetActive(true);
    boardShown_ = BoardShown();
    flyInStart_ = FlyInStart();
    // Two sequences would move the same transform in turn, so a running one is stopped first.
    if (sequence_) StopRoutine(sequence_);
    sequence_ = StartRoutine(Sequence());
}

void CommonTaskCompleteFeedback::PlayClaimSound() {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(sFXType);
}

void CommonTaskCompleteFeedback::ResetObject() {
    transform().SetPosition(defaultPosition);
    gameObject().SetActive(false);
}

void CommonTaskCompleteFeedback::FadeCounts(float alpha) {
    for (const auto* text : {&rewardCount, &rewardCountCompleted})
        if (auto* t = text->Get()) t->color.a = alpha;
}

// The first pose is set before any wait, and the pose for t = 1 is set before the return, so the
// card ends exactly on the curve's last value.
engine::Routine CommonTaskCompleteFeedback::Move(engine::Vec3 from, engine::Vec3 to, bool grow) {
    // speed is a duration, not a rate; the floor keeps a zero from the scene from dividing by
    // zero.
    const float duration = std::max(speed, 1e-4f);
    for (float elapsed = 0;; elapsed += float(engine::Time::deltaTime)) {
        const float t = std::min(elapsed / duration, 1.f);
        const float e = moveCurve.Evaluate(t);
        // Growing reuses the movement's eased value, while shrinking has its own curve: with the
        // linear default, t = 0.25 gives a scale of 0.75.
        const float s = grow ? e : 1 - scaleCurve.Evaluate(t);
        transform().SetPosition(Lerp(from, to, e));
        transform().localScale = {s, s, 1};
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

// A quadratic Bezier built from nested Lerps, with mid1 as the control point that bends the path.
// Without mid1 the control point is halfway, which makes the path a straight line.
engine::Routine CommonTaskCompleteFeedback::Flight(engine::Ref<engine::Transform> target, bool* arrived) {
    engine::ui::Image* picture = RewardImageCompleted.Get();
    if (!picture) co_return;
    engine::Transform& image = picture->transform();
    const engine::Vec3 start = image.position();
    float elapsed = 0;
    for (float t = 0;;) {
        // The handle is read anew each frame, so a moving target is followed and a vanished one
        // ends the flight with *arrived still false.
        engine::Transform* end = target.Get();
        if (!end) co_return;
        const float e = moveCurve.Evaluate(std::min(t, 1.f));
        const engine::Vec3 mid = mid1 ? mid1.Get()->position() : Lerp(start, end->position(), 0.5f);
        const engine::Vec3 a = Lerp(start, mid, e), b = Lerp(mid, end->position(), e);
        image.SetPosition(Lerp(a, b, e));
        // The fade counts seconds, not t: after 0.15 of its 0.3 seconds alpha is 0.5, and it is
        // finished before the half-second flight ends.
        FadeCounts(1 - std::min(elapsed / COUNT_FADE_SECONDS, 1.f));
        if (t >= 1) {
            *arrived = true;
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += float(engine::Time::deltaTime);
        t += FLIGHT_RATE * float(engine::Time::deltaTime);
    }
}

engine::Routine CommonTaskCompleteFeedback::Deliver(bool toBoard) {
    co_await engine::WaitSeconds{DELIVERY_WAIT};
    // Looked up after the wait, not before it, so the target is one that exists when the picture
    // takes off.
    const TaskRewardDelivery delivery = TaskRewardDelivery::Find(toBoard);
    bool arrived = false;
    co_await Flight(delivery.target, &arrived);
    // With no arrival the picture stays visible and Arrive is skipped, but Sequence still goes on
    // to the fly-out.
    if (!arrived) co_return;
    if (auto* picture = RewardImageCompleted.Get()) picture->gameObject().SetActive(false);
    delivery.Arrive();
}

engine::Routine CommonTaskCompleteFeedback::Sequence() {
    stage_ = Stage::FlyingIn;
    co_await Move(flyInStart_, defaultPos, true);
    if (auto* picture = RewardImageCompleted.Get()) picture->gameObject().SetActive(true);
    if (auto* a = animator.Get(); a && !animationName.empty()) a->Play(animationName);
    co_await engine::WaitSeconds{KIND_WAIT};

    stage_ = Stage::Delivering;
    const economy::RewardType kind = taskReward ? taskReward->RewardType() : economy::RewardType::None;
    if (kind == economy::RewardType::Currency) {
        auto* picture = RewardImageCompleted.Get();
        taskReward->PlayAnimation(picture ? &picture->transform() : &transform(), true);
        co_await engine::WaitSeconds{CURRENCY_FLY_OUT_WAIT};
    } else if (kind == economy::RewardType::Item) {
        // The board is the destination only if it was shown at the start and still is; a card
        // started in the town keeps the town's target even if the board opens meanwhile.
        co_await Deliver(boardShown_ && BoardShown());
    } else {
        if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
        co_await engine::WaitSeconds{OTHER_FLY_OUT_WAIT};
    }

    stage_ = Stage::FlyingOut;
    co_await Move(defaultPos, flyInStart_, false);
    // Runs from a local, so a callback that assigns onComplete does not destroy the function being
    // called.
    if (auto done = std::move(onComplete)) done();
    co_await engine::WaitSeconds{RESET_WAIT};
    stage_ = Stage::Done;
    ResetObject();
}

}  // namespace dunmere::orders::ui
