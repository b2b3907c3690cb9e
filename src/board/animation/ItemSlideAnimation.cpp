/*
 * Slides a transform with a coroutine started on that transform, not on this component. Start, end
 * and home are held as checked references, so losing any of them midway changes the motion or the
 * final parent but does not break the routine. The item is put under the travel layer first and
 * under the factory at the end, before the end action runs.
 */
#include "board/animation/ItemSlideAnimation.hpp"

#include <algorithm>

#include "board/ItemFactory.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::animation {

namespace {
engine::Routine SlideAnimationCoroutine(engine::Ref<engine::Transform> item, engine::Ref<engine::Transform> start,
                                        engine::Ref<engine::Transform> end, engine::Ref<engine::Transform> home,
                                        float speed, std::function<void()> endAction) {
    float t = 0;
    while (item.Get()) {
        t += float(engine::Time::deltaTime) * speed;
        // Both ends are read anew each frame, so the slide follows moving cells. If the start is
        // the item itself, each step covers a share of what is left: progress 0.25 and then 0.5
        // brings it to 25% and then 62.5% of the way.
        const engine::Vec3 from = start.Get() ? start.Get()->position() : item.Get()->position();
        const engine::Vec3 to = end.Get() ? end.Get()->position() : from;
        item.Get()->SetPosition(engine::Vec3::Lerp(from, to, std::clamp(t, 0.f, 1.f)));
        // Checked after the move, so the item has reached the end point; at speed 6 this takes
        // about 0.17 seconds.
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    if (auto* moved = item.Get(); moved && home.Get()) moved->gameObject().SetParent(&home.Get()->gameObject());
    if (endAction) endAction();
}
}  // namespace

void ItemSlideAnimation::Start() {
    if (auto* factory = ItemFactory::Instance(); factory && !itemFactoryTransForm.Get()) itemFactoryTransForm = &factory->transform();
}

void ItemSlideAnimation::PlaySlideAnimation(engine::Transform& itemTransform, engine::Transform& startTransform,
                                            engine::Transform& endTransform, std::function<void()> endAction) {
    if (auto* layer = _parentTransform.Get()) itemTransform.gameObject().SetParent(&layer->gameObject());
    // Looks again in case the factory did not exist yet at Start, or this call came before it.
    if (!itemFactoryTransForm.Get())
        if (auto* factory = ItemFactory::Instance()) itemFactoryTransForm = &factory->transform();
    itemTransform.StartRoutine(SlideAnimationCoroutine(&itemTransform, &startTransform, &endTransform,
                                                       itemFactoryTransForm, _speed, std::move(endAction)));
}

}  // namespace dunmere::board::animation
