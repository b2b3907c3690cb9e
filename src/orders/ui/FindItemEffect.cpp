/*
 * Plays the find effect with routines that run side by side. PlayFindEffect resets the objects and
 * starts two: one flies the trail along the curve, the other fires the end burst on its own clock
 * and later hides the trail and both bursts. On arrival the flight starts a third, which holds the
 * pointer over the target, and then runs the callback.
 */
#include "orders/ui/FindItemEffect.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::orders::ui {

namespace {
constexpr float PI = 3.14159265f;

void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void FindItemEffect::PlayFindEffect(engine::Transform& startPointTransform, engine::Transform& endPointTransform,
                                    std::function<void()> onComplete) {
    Show(trail.Get(), true);
    Show(blastPS.Get(), true);
    Show(searchButtonPS.Get(), true);
    Show(pointer.Get(), false);
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    startPoint_ = &startPointTransform;
    endPoint_ = &endPointTransform;
    onComplete_ = std::move(onComplete);
    if (auto* burst = searchButtonPS.Get()) burst->transform().SetPosition(startPointTransform.position());
    // Off and on again: the trail forgets where it was.
    Show(trail.Get(), false);
    Show(trail.Get(), true);
    // A routine left from an earlier play would otherwise hide the new trail or move the pointer
    // during this flight.
    StopAllRoutines();
    StartRoutine(MoveTrailWithCurve());
    StartRoutine(WaitAndPlayBlastEffect());
}

engine::Routine FindItemEffect::MoveTrailWithCurve() {
    float t = 0;
    // speed is a duration, so its inverse is progress per second: 0.5 gives 2, and t reaches 0.5
    // after 0.25 s. Zero or less makes the flight practically instant.
    const float rate = speed > 0 ? 1 / speed : 1000.f;
    while (true) {
        auto* flying = trail.Get();
        auto* start = startPoint_.Get();
        auto* end = endPoint_.Get();
        if (!flying || !start || !end) co_return;
        if (t >= 1) {
            flying->transform().SetPosition(end->position());
            StartRoutine(PointAtSource());
            // The callback is taken out of the member before it runs, so one that starts the
            // effect again can store its own.
            if (auto done = std::exchange(onComplete_, nullptr)) done();
            co_return;
        }
        t += float(engine::Time::deltaTime) * rate;
        const float e = curve.Evaluate(std::min(t, 1.f));
        const engine::Vec3 a = start->position(), c = end->position();
        const engine::Vec3 m = midPoint.Get() ? midPoint.Get()->position() : (a + c) * 0.5f;
        // A quadratic Bezier curve by repeated interpolation. With a (0,0), m (2,4), c (4,0) and e
        // 0.5, b1 is (1,2), b2 is (3,2) and the trail stands at (2,2). Without a midPoint, m lies
        // halfway and the path is straight.
        const engine::Vec3 b1 = a + (m - a) * e, b2 = m + (c - m) * e;
        flying->transform().SetPosition(b1 + (b2 - b1) * e);
        co_await engine::NextFrame{};
    }
}

engine::Routine FindItemEffect::WaitAndPlayBlastEffect() {
    co_await engine::WaitSeconds{blastSpeed};
    if (auto* burst = blastPS.Get(); burst && endPoint_.Get()) burst->transform().SetPosition(endPoint_.Get()->position());
    co_await engine::WaitSeconds{blastSeconds};
    // By default this comes 0.62 s after the start, later than the 0.5 s flight; a flight longer
    // than blastSpeed plus blastSeconds would lose its trail on the way.
    Show(trail.Get(), false);
    Show(blastPS.Get(), false);
    Show(searchButtonPS.Get(), false);
}

engine::Routine FindItemEffect::PointAtSource() {
    engine::GameObject* shown = pointer.Get();
    if (!shown) co_return;
    shown->SetActive(true);
    engine::ui::RectTransform* picture = shown->childCount() > 0 ? engine::ui::RectTransform::Of(*shown->GetChild(0)) : nullptr;
    const engine::Vec2 rest = picture ? picture->anchoredPosition() : engine::Vec2{};
    for (float t = 0; t < pointSeconds; t += float(engine::Time::deltaTime)) {
        // The item may move (a drag, a merge): the pointer follows it, and goes once it has gone.
        engine::Transform* end = endPoint_.Get();
        if (!end || !(shown = pointer.Get())) break;
        shown->transform().SetPosition(end->position());
        // The bob runs 1.5 cycles a second around the rest position: at t = 1/6 s the sine is 1
        // and the picture stands 14 units up by default.
        if (picture) picture->SetAnchoredPosition({rest.x, rest.y + pointerBob * std::sin(t * 2 * PI * 1.5f)});
        co_await engine::NextFrame{};
    }
    if (picture) picture->SetAnchoredPosition(rest);
    Show(pointer.Get(), false);
}

}  // namespace dunmere::orders::ui
