/*
 * Drops decorations into place one after another and reports once through a stored callback.
 * PlayShowAnimation makes the items active but transparent, then Play walks the list and hands
 * each moving item to StartItem, which runs three Animate routines side by side for position,
 * scale and alpha. Complete is reached from the first landing, or from Play when nothing was
 * animated, and empties the callback so that later landings do nothing. Show skips all of this and
 * sets the final scale and alpha directly.
 */
#include "town/animation/SideDecorationAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/animation/BuildingAnimations.hpp"

namespace dunmere::town::animation {

namespace {
void SetAlpha(DecorationData& item, float alpha) {
    if (auto* sprite = item.decorationSR.Get()) SetSpriteAlpha(*sprite, alpha);
}
}  // namespace

void SideDecorationAnimation::PlayShowAnimation(std::function<void()> complete) {
    onComplete = std::move(complete);
    if (decorationItems.empty()) {
        Complete();
        return;
    }
    for (auto& ref : decorationItems) {
        DecorationData* item = ref.Get();
        if (!item) continue;
        // Alpha goes to 0 before the object comes on, so no item flashes at its resting place
        // while it waits for its turn.
        SetAlpha(*item, 0);
        item->gameObject().SetActive(true);
    }
    StartRoutine(Play());
}

void SideDecorationAnimation::Show() {
    for (auto& ref : decorationItems) {
        DecorationData* item = ref.Get();
        if (!item) continue;
        item->transform().localScale = engine::Vec3::One();
        SetAlpha(*item, 1);
        item->gameObject().SetActive(true);
    }
}

void SideDecorationAnimation::Complete() {
    // Each landing calls this, so the callback is taken out before it runs: only the first landing
    // finds one, and a callback that starts a new show keeps the action it stores.
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
}

engine::Routine SideDecorationAnimation::Play() {
    bool animated = false;
    for (size_t i = 0; i < decorationItems.size(); ++i) {
        engine::Ref<DecorationData> ref = decorationItems[i];
        DecorationData* item = ref.Get();
        if (!item) continue;
        // The resting place is read before any movement is started, since Animate later overwrites
        // the position. With a y of 3 and an offset of 0.5, the item drops from 3.5 to 3.
        endPoint = item->transform().position();
        startPoint = endPoint + engine::Vec3(0, item->topOffset, 0);
        // A speed of 0 would divide by zero below; such an item appears without waiting for its
        // delay.
        if (item->speed == 0) {
            item->gameObject().SetActive(true);
            item->transform().localScale = engine::Vec3::One();
            SetAlpha(*item, 1);
            continue;
        }
        // The two members are overwritten by the next item, so each drop gets its own copies.
        const engine::Vec3 from = startPoint, to = endPoint;
        // Delays add up along the list, while drops may overlap: delays of 0.2 and 0.3 start items
        // at 0.2 and 0.5 seconds. The item may vanish meanwhile, so it is looked up again before
        // use.
        co_await engine::WaitSeconds{item->delay};
        if (!ref.Get()) continue;
        // The default speed of 2.5 gives 0.4 seconds.
        const float duration = 1.f / item->speed;
        animated = true;
        StartItem(ref, from, to, duration);
    }
    // Nothing to land: the caller is not kept waiting.
    if (!animated) Complete();
}

engine::Routine SideDecorationAnimation::Animate(engine::Ref<DecorationData> ref, float duration, Pose begin, Pose pose,
                                                 Pose land) {
    co_await engine::NextFrame{};
    if (DecorationData* item = ref.Get()) begin(*item, 0);
    float elapsed = 0;
    // Time is added after the pose, so the first pose has u = 0, in the same frame as begin. With
    // a duration of 0.4 and frames of 0.15, u runs 0, 0.375, 0.75, and the next frame lands.
    while (elapsed < duration) {
        DecorationData* item = ref.Get();
        if (!item) co_return;
        pose(*item, elapsed / duration);
        elapsed += float(engine::Time::deltaTime);
        co_await engine::NextFrame{};
    }
    if (DecorationData* item = ref.Get()) land(*item, 1);
}

void SideDecorationAnimation::StartItem(engine::Ref<DecorationData> ref, engine::Vec3 from, engine::Vec3 to, float duration) {
    // The movement: the sparkle halfway, and the first landing reports the decorations done.
    engine::Ref<SideDecorationAnimation> self(this);
    StartRoutine(Animate(
        ref, duration,
        [from, duration](DecorationData& item, float) {
            if (item.decorationPS) {
                engine::Ref<engine::world2d::ParticleSystem> sparkle = item.decorationPS;
                // The sparkle waits on the shared host, 0.2 seconds for a 0.4 second drop, and its
                // Ref is checked again when the wait ends.
                if (auto* runner = frame::CoroutineRunner::Instance())
                    runner->Wait(duration / 2, [sparkle] {
                        if (auto* ps = sparkle.Get()) ps->Play();
                    });
            }
            item.transform().SetPosition(from);
        },
        [self, from, to](DecorationData& item, float u) {
            item.transform().SetPosition(engine::Vec3::Lerp(from, to, self.Get()->moveCurve.Evaluate(u)));
        },
        [self, to](DecorationData& item, float) {
            item.transform().SetPosition(to);
            // Only the movement reports; the scale and fade routines end silently.
            self.Get()->Complete();
        }));
    auto scaleTo = [self](DecorationData& item, float u) {
        const SideDecorationAnimation* m = self.Get();
        item.transform().localScale = engine::Vec3(m->scaleCurveX.Evaluate(u), m->scaleCurveY.Evaluate(u), 1);
    };
    auto rest = [](DecorationData& item, float) { item.transform().localScale = engine::Vec3::One(); };
    // The same function serves as begin and pose, so the scale starts on the curves' values at 0;
    // rest then sets exactly one, whatever the curves end on.
    StartRoutine(Animate(ref, duration, scaleTo, scaleTo, rest));
    auto fadeTo = [self](DecorationData& item, float u) { SetAlpha(item, self.Get()->alphaCurve.Evaluate(u)); };
    StartRoutine(Animate(
        ref, duration, [](DecorationData& item, float) { SetAlpha(item, 0); }, fadeTo,
        [](DecorationData& item, float) { SetAlpha(item, 1); }));
}

}  // namespace dunmere::town::animation
