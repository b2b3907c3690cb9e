/*
 * Flies pooled pictures along a shared cubic curve, each one a Flyer record that Update steps
 * every frame. StartCollectAnimation works out the curve and queues the records with staggered
 * delays; Step takes each through waiting, flying and a short hold, and Land hides it and runs its
 * action. OnDisable lands whatever is left, so the action is not lost.
 */
#include "economy/ui/MaterialItemAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::economy::ui {

namespace {
void ShowImage(engine::GameObject& flyer, bool on) {
    if (auto* image = flyer.GetComponent<engine::ui::Image>()) image->SetEnabled(on);
}
}  // namespace

engine::Vec3 MaterialItemAnimation::Bezier(engine::Vec3 a, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 b, float s) {
    const float u = 1 - s;
    return a * (u * u * u) + c1 * (3 * u * u * s) + c2 * (3 * u * s * s) + b * (s * s * s);
}

void MaterialItemAnimation::StartCollectAnimation(const std::string& sprite, engine::Vec3 startPos, engine::Vec3 endPos,
                                                  std::function<void()> endAction, int amount) {
    startSize = {1.5f, 1.5f, 1.5f};
    endSize = {0.5f, 0.5f, 0.5f};
    engine::Vec3 start = startPos, viewport;
    if (auto* rect = StartRect.Get(); rect && WorldToViewport(startPos, viewport)) {
        viewportPoint = viewport;
        PinAtViewport(*rect, viewport);
        // Read back after pinning, so that the curve starts where the pinned rect really is.
        start = rect->position();
    }
    const engine::Vec3 d = endPos - start;
    engine::Vec3 normal{-d.y, d.x, 0};
    const float normalLength = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    // Start and end at the same place give no direction to bow in; the zero normal avoids dividing
    // by zero.
    normal = normalLength > 0.00001f ? normal * (1 / normalLength) : engine::Vec3{};
    // Over a distance of 10 the control points sit 4 units to the side at the default magnitude;
    // the curve itself bows out by 3 at its middle.
    const engine::Vec3 bow = normal * (engine::Vec3::Distance(start, endPos) * magnitude);

    // An amount of zero or less still makes one flyer, since a flyer has to carry the end action.
    const int count = std::clamp(amount, 1, MOST_FLYERS);
    const bool canFly = gameObject().activeInHierarchy();
    auto* pool = frame::ObjectPool::Get();
    for (int i = 0; i < count; ++i) {
        Flyer f;
        f.delay = interval * float(i);
        f.start = start;
        f.end = endPos;
        f.c1 = start + d * 0.25f + bow;
        f.c2 = start + d * 0.75f + bow;
        if (i == count - 1) f.endAction = endAction;
        if (canFly && pool)
            if (engine::GameObject* g = pool->Spawn(objectToAnimate, &gameObject(), {})) {
                g->transform().SetPosition(start);
                g->transform().localScale = startSize;
                if (auto* image = g->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
                ShowImage(*g, false);
                f.object = g;
            }
        // Queued even when no picture could be spawned: the record still keeps time and runs the
        // action.
        flyers_.push_back(std::move(f));
    }
    // Switched off, the view cannot fly them: the flight ends at once.
    if (!canFly) OnDisable();
}

void MaterialItemAnimation::Land(Flyer& f) {
    f.landed = true;
    if (auto* g = f.object.Get()) ShowImage(*g, false);
    if (auto action = std::move(f.endAction)) {
        f.endAction = {};
        // Nothing may touch f after this call, here or in Step: the action can start another
        // flight, which may grow the vector and move its records.
        action();
    }
}

bool MaterialItemAnimation::Step(Flyer& f, float dt) {
    if (f.landed) {
        f.hold += dt;
        return f.hold >= LANDED_HOLD_SECONDS;
    }
    if (!f.launched) {
        f.delay -= dt;
        if (f.delay > 0) return false;
        f.launched = true;
        if (auto* g = f.object.Get()) ShowImage(*g, true);
    }
    // At speed 1.6 a flight takes 0.625 s. The third copy, launched 0.16 s after the first, lands
    // at about 0.79 s.
    f.u += dt * speed;
    if (auto* g = f.object.Get()) {
        g->transform().SetPosition(Bezier(f.start, f.c1, f.c2, f.end, moveCurve.Evaluate(f.u)));
        g->transform().localScale = startSize + (endSize - startSize) * scaleCurve.Evaluate(f.u);
    }
    if (f.u >= 1) Land(f);
    return false;
}

void MaterialItemAnimation::Update() {
    if (flyers_.empty()) return;
    const float dt = float(engine::Time::deltaTime);
    // An end action may start another flight: the walk goes by index, new copies included.
    StepFlyers(flyers_, [&](Flyer& f) { return Step(f, dt); }, [](Flyer& done) { RecycleFlyer(done.object.Get()); });
}

void MaterialItemAnimation::OnDisable() {
    std::vector<Flyer> all;
    // The list is emptied first, so a flight started by an action goes into a fresh list and does
    // not disturb this loop.
    all.swap(flyers_);
    for (auto& f : all) {
        if (!f.landed) Land(f);
        RecycleFlyer(f.object.Get());
    }
}

}  // namespace dunmere::economy::ui
