/*
 * Flies pooled icons from a start point to a currency counter. PlayAnimation and PlayUIAnimation
 * place startRect and then call Animate, which spawns the icons into flyers_; Update moves them
 * through a waiting delay, a short punch and a curved flight, then lands and recycles them.
 * PlayCounterAnimation takes no part in this: it reports the shares straight away without icons.
 */
#include "economy/ui/CurrencyAnimation.hpp"

#include <algorithm>

#include "economy/EconomyRandom.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/RewardItemAnimation.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::economy::ui {

namespace {
// Punch progress per second: the punch takes 1 / 2.857143, about 0.35 s.
constexpr float PUNCH_RATE = 2.857143f;
engine::Vec3 PositionOf(const engine::Ref<engine::Transform>& t, engine::Vec3 fallback) { return t ? t->position() : fallback; }
}  // namespace

int CurrencyAnimation::GetQuantityAmount(int amount, bool setClamp) {
    if (amount <= 0) return 1;
    return std::min(amount, setClamp ? CLAMPED_MAX : UNCLAMPED_MAX);
}

std::vector<int> CurrencyAnimation::AssignCurrencyToSpawnedObjects(int value, int count) {
    if (count <= 0) return {};
    std::vector<int> shares(size_t(count), value / count);
    // The last share takes the remainder: 10 over 3 gives 3, 3, 4, and 2 over 5 gives 0, 0, 0, 0,
    // 2, so the sum is exact.
    shares.back() = value - (value / count) * (count - 1);
    return shares;
}

void CurrencyAnimation::PlayCounterAnimation(int quantity) {
    const int k = std::clamp(quantity, 1, MAX_SHARES);
    const std::vector<int> shares = AssignCurrencyToSpawnedObjects(quantity, k);
    // The flag marks the last share; a quantity of 0 still sends one share of 0 with it set.
    for (int i = 0; i < k; ++i) onObjectAnimationComplete.Invoke(shares[size_t(i)], i == k - 1);
}

void CurrencyAnimation::PlayAnimation(engine::Vec3 startWorldPos, int amount, bool setClamp) {
    engine::Vec3 viewport;
    // When the point cannot be projected, startRect stays where it was and the icons start from
    // there.
    if (auto* rect = startRect.Get(); rect && WorldToViewport(startWorldPos, viewport)) PinAtViewport(*rect, viewport);
    Animate(amount, setClamp);
}

void CurrencyAnimation::PlayUIAnimation(engine::Vec3 anchorPosition, int objects, bool setClamp) {
    if (auto* rect = startRect.Get()) rect->SetPosition(anchorPosition);
    Animate(objects, setClamp);
}

void CurrencyAnimation::Animate(int amount, bool setClamp) {
    auto* pool = frame::ObjectPool::Get();
    if (!pool || !gameObject().activeInHierarchy()) return;
    const engine::Vec3 start = startRect ? startRect->position() : transform().position();
    const int n = GetQuantityAmount(amount, setClamp);
    for (int i = 0; i < n; ++i) {
        Flyer f;
        f.object = pool->Spawn(objectToAnimate, &gameObject(), {});
        // With an interval of 0.1 s the icons leave at 0, 0.1 and 0.2 s; a waiting one is kept
        // inactive.
        f.delay = interval * float(i);
        // The launch of the first icon (of every one, without an interval) is now.
        f.launched = f.delay <= 0;
        if (auto* g = f.object.Get()) {
            g->transform().SetPosition(start);
            g->SetActive(f.launched);
        }
        f.from = start;
        f.to = PunchTarget(start, isLeftDirection, punchOffset);
        flyers_.push_back(f);
    }
}

// Advances one icon by dt and returns true when it is finished, which includes an icon whose
// object is gone.
bool CurrencyAnimation::Step(Flyer& f, float dt) {
    engine::GameObject* g = f.object.Get();
    if (!g) return true;
    if (!f.launched) {
        f.delay -= dt;
        if (f.delay > 0) return false;
        f.launched = true;
        g->SetActive(true);
    }
    engine::Transform& t = g->transform();
    if (f.punching) {
        f.t += dt * PUNCH_RATE;
        const float e = moveCurve.Evaluate(std::min(f.t, 1.f));
        t.SetPosition(f.from + (f.to - f.from) * e);
        t.localScale = startSize + (endSize * 1.2f - startSize) * e;
        if (f.t < 1) return false;
        // The flight: from the punch's end through jittered middles to the counter.
        f.punching = false;
        f.t = 0;
        f.from = t.position();
        const engine::Vec3 mid = PositionOf(midPos, f.from), mid2 = PositionOf(midPos2 ? midPos2 : midPos, mid);
        const engine::Vec3 end = PositionOf(endPos, f.from);
        const float length = engine::Vec3::Distance(mid, f.from) + engine::Vec3::Distance(mid2, mid) + engine::Vec3::Distance(end, mid2);
        // The length is that of the straight legs, without the jitter: 12 units at speed 6 take 2
        // s. A duration of 0 makes the flight end in this same step.
        f.duration = speed > 0 ? length / speed : 0;
        // The jitter is drawn once per icon; drawing it on each frame would make the path shake.
        f.m1 = mid + engine::Vec3{RandomRange(-1.f, 1.f), RandomRange(-0.1f, 1.f), 0};
        f.m2 = mid2 + engine::Vec3{RandomRange(-1.f, 1.f), RandomRange(-1.f, 1.f), 0};
    }
    f.t = f.duration > 0 ? f.t + dt / f.duration : 1.f;
    const float k = moveCurve.Evaluate(std::min(f.t, 1.f));
    // Read anew on each step, so an icon follows a counter that moves during the flight.
    const engine::Vec3 mid = PositionOf(midPos, f.from), end = PositionOf(endPos, f.from);
    t.SetPosition(CurvedFlightPoint(f.from, mid, f.m1, f.m2, end, k));
    // The size runs from 60% of endSize at curve value 0 to the full endSize at 1.
    t.localScale = endSize * 0.6f + endSize * 0.4f * scaleCurve.Evaluate(f.t);
    return f.t >= 1;
}

void CurrencyAnimation::Update() {
    const float dt = float(engine::Time::deltaTime);
    StepBounces(dt);
    StepFlyers(flyers_, [&](Flyer& f) { return Step(f, dt); }, [&](Flyer& landed) {
        LandOnCounter();
        RecycleFlyer(landed.object.Get());
    });
}

// Icons still in the air go back to the pool without landing on the counter.
void CurrencyAnimation::OnDisable() {
    for (auto& f : flyers_) RecycleFlyer(f.object.Get());
    flyers_.clear();
    SettleBounces();
}

}  // namespace dunmere::economy::ui
