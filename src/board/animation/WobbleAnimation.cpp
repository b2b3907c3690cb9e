/*
 * Runs each pulse as a routine on the transform it scales, while this component holds the curves
 * and the list of pulsing ids. Play turns a request away if the id is listed; otherwise it runs
 * the action and starts PlayScaleAnimation. That routine holds a WobbleListEntry for its whole
 * life, so the list follows the routine itself and needs no clean-up call.
 */
#include "board/animation/WobbleAnimation.hpp"

#include <algorithm>

#include "board/ItemObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::animation {

namespace {
constexpr float MERGE_PULSE_RATE = 1 / 0.45f;
}

// Keeps a transform listed while its pulse runs, and unlists it however the pulse ends: finished, or
// stopped because the item went back to its pool.
struct WobbleListEntry {
    // A weak reference, since the pulse belongs to the item and may outlast the animation
    // component.
    engine::Ref<WobbleAnimation> owner;
    uint64_t id;
    WobbleListEntry(WobbleAnimation& o, uint64_t i) : owner(&o), id(i) { o.itemsTransforms.push_back(i); }
    ~WobbleListEntry() {
        if (auto* o = owner.Get()) std::erase(o->itemsTransforms, id);
    }
    // A copy would unlist the id when it died, while the pulse was still running.
    WobbleListEntry(const WobbleListEntry&) = delete;
    WobbleListEntry& operator=(const WobbleListEntry&) = delete;
};

namespace {
engine::Routine PlayScaleAnimation(WobbleAnimation& owner, engine::Ref<engine::Transform> target,
                                   engine::motion::AnimationCurve curve, float speed, bool clearRotation) {
    WobbleListEntry entry(owner, target.Get()->InstanceId());
    float t = 0;
    while (t < 1) {
        engine::Transform* transform = target.Get();
        if (!transform) co_return;
        // Time advances before the curve is read, so the first frame already moves and the last
        // may read slightly past 1. At speed 4 a pulse lasts about 0.25 s, at MERGE_PULSE_RATE
        // about 0.45 s.
        t += float(engine::Time::deltaTime) * speed;
        const float s = ITEM_REST_SCALE * curve.Evaluate(t);
        transform->localScale = {s, s, ITEM_REST_SCALE};
        co_await engine::NextFrame{};
    }
    // Looked up again, because the transform may have gone during the last wait.
    if (auto* transform = target.Get(); transform && clearRotation) transform->localRotation = 0;
}
}  // namespace

bool WobbleAnimation::IsWobbling(const engine::Transform& transform) const {
    return std::find(itemsTransforms.begin(), itemsTransforms.end(), transform.InstanceId()) != itemsTransforms.end();
}

void WobbleAnimation::Play(engine::Transform& transform, Pulse pulse, std::function<void()> action) {
    if (IsWobbling(transform)) return;
    if (action) action();
    // The pulse runs on the item itself, so it ends when the item goes back to its pool.
    switch (pulse) {
        case Pulse::Press: transform.StartRoutine(PlayScaleAnimation(*this, &transform, _wabbleCurve, _speed, false)); break;
        case Pulse::Merge: transform.StartRoutine(PlayScaleAnimation(*this, &transform, _mergeScaleCurve, MERGE_PULSE_RATE, false)); break;
        case Pulse::Landing: transform.StartRoutine(PlayScaleAnimation(*this, &transform, _wabbleCurve2, _speed, true)); break;
    }
}

void WobbleAnimation::PlayWobbleAnimation(engine::Transform& transform, std::function<void()> action) {
    Play(transform, Pulse::Press, std::move(action));
}
void WobbleAnimation::PlayMergeAnimation(engine::Transform& transform, std::function<void()> action) {
    Play(transform, Pulse::Merge, std::move(action));
}
void WobbleAnimation::PlayAfterMoveWobbleAnimation(engine::Transform& transform) { Play(transform, Pulse::Landing, {}); }

}  // namespace dunmere::board::animation
