/*
 * Carries icon flights from request to landing: the Play methods settle a start point and an icon
 * count, Animate queues one flyer per icon, and Update moves them through Step. When Step reports
 * a flyer done, Land starts a pulse on the target, and pulses sit in their own list because they
 * go on after the icon has been recycled. Icons and targets are held by reference and looked up
 * again on each frame, since either can vanish in mid-flight. OnDisable empties both lists at
 * once.
 */
#include "economy/ui/RewardItemAnimation.hpp"

#include <algorithm>

#include "economy/EconomyRandom.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::economy::ui {

// Repeated linear blending as for a cubic curve, except that the first leg runs from p0 to `mid`
// instead of to m1. It gives p0 at k = 0 and p3 at k = 1; at k = 0.5 the weights are 1/8 p0, 1/8
// mid, 1/4 m1, 3/8 m2 and 1/8 p3.
engine::Vec3 CurvedFlightPoint(engine::Vec3 p0, engine::Vec3 mid, engine::Vec3 m1, engine::Vec3 m2, engine::Vec3 p3, float k) {
    const engine::Vec3 a = p0 + (mid - p0) * k, b = m1 + (m2 - m1) * k, c = m2 + (p3 - m2) * k;
    const engine::Vec3 ab = a + (b - a) * k, bc = b + (c - b) * k;
    return ab + (bc - ab) * k;
}

void RewardItemAnimation::PlayUIAnimation(const engine::Transform& start, engine::Transform& target, const std::string& sprite,
                                          int objects, bool setClamp) {
    Animate(start.position(), target, sprite, CurrencyAnimationRevamp::GetQuantityAmount(objects, setClamp));
}

void RewardItemAnimation::PlayWorldAnimation(engine::Vec3 startWorldPos, engine::Transform& target, const std::string& sprite,
                                             int amount, bool setClamp) {
    engine::Vec3 from = startWorldPos, viewport;
    // Without a startPos, or when the point cannot be projected, the flight leaves from the raw
    // world position.
    if (auto* rect = startPos.Get(); rect && WorldToViewport(startWorldPos, viewport)) {
        PinAtViewport(*rect, viewport);
        from = rect->position();
    }
    Animate(from, target, sprite, CurrencyAnimationRevamp::GetQuantityAmount(amount, setClamp));
}

void RewardItemAnimation::Animate(engine::Vec3 from, engine::Transform& target, const std::string& sprite, int count) {
    auto* pool = frame::ObjectPool::Get();
    for (int i = 0; i < count; ++i) {
        Flyer f;
        f.target = &target;
        f.from = from;
        // Staggers the icons: with an interval of 0.08 they leave at 0, 0.08, 0.16 seconds and so
        // on.
        f.delay = interval * float(i);
        if (pool && gameObject().activeInHierarchy())
            if (engine::GameObject* g = pool->Spawn(objectToAnimate, &gameObject(), {})) {
                g->transform().SetPosition(from);
                if (auto* image = g->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
                g->SetActive(false);
                f.object = g;
            }
        flyers_.push_back(f);
    }
    // On an inactive object nothing was spawned above, so the queued entries are dropped again;
    // otherwise IsAnimationInProgress would report flights that have no icon.
    if (!gameObject().activeInHierarchy()) OnDisable();
}

bool RewardItemAnimation::Step(Flyer& f, float dt) {
    engine::GameObject* g = f.object.Get();
    engine::Transform* target = f.target.Get();
    if (!g || !target) return true;
    if (!f.launched) {
        f.delay -= dt;
        if (f.delay > 0) return false;
        f.launched = true;
        g->SetActive(true);
        const engine::Vec3 mid = midPos ? midPos->position() : (f.from + target->position()) * 0.5f;
        const engine::Vec3 mid2 = midPos2 ? midPos2->position() : mid;
        // Duration follows from the straight legs through the middle points: 10 units at speed 10
        // take one second. A speed of zero or less gives duration 0, which lands the icon in this
        // same step.
        const float length = engine::Vec3::Distance(mid, f.from) + engine::Vec3::Distance(mid2, mid) +
                             engine::Vec3::Distance(target->position(), mid2);
        f.duration = speed > 0 ? length / speed : 0;
        // Jitter is drawn once per launch, so icons spread out but none trembles along its way.
        f.m1 = mid + engine::Vec3{RandomRange(-JITTER, JITTER), RandomRange(-JITTER, JITTER), 0};
        f.m2 = mid2 + engine::Vec3{RandomRange(-JITTER, JITTER), RandomRange(-JITTER, JITTER), 0};
        f.s0 = g->transform().localScale;
    }
    f.t = f.duration > 0 ? f.t + dt / f.duration : 1.f;
    const float k = moveCurve.Evaluate(std::min(f.t, 1.f));
    const engine::Vec3 mid = midPos ? midPos->position() : (f.m1 + f.m2) * 0.5f;
    // The target's position is read anew each frame, so the icon still ends on a target that
    // moves.
    g->transform().SetPosition(CurvedFlightPoint(f.from, mid, f.m1, f.m2, target->position(), k));
    g->transform().localScale = f.s0 + (endSize - f.s0) * scaleCurve.Evaluate(std::min(f.t, 1.f));
    return f.t >= 1;
}

void RewardItemAnimation::Land(Flyer& f) {
    if (!f.target) return;
    if (doSparkleEffect) PlayFeedbackParticles(feedBackParticles, gameObject(), f.target->position());
    // Sound and pulse both depend on this flag; the sparkles above do not.
    if (!useOnPlaceAnimation) return;
    if (canPlaySound)
        if (auto* sound = frame::SoundManager::Instance()) sound->Play(sfxType);
    pulses_.push_back({f.target, 0});
}

void RewardItemAnimation::Update() {
    const float dt = float(engine::Time::deltaTime);
    // A speedOnPlace of 0.2 makes the pulse last 0.2 seconds (rate 5); zero or less ends it
    // practically at once.
    const float rate = speedOnPlace > 0 ? 1.f / speedOnPlace : 1e6f;
    for (auto& p : pulses_) {
        p.t = std::min(1.f, p.t + dt * rate);
        if (auto* target = p.target.Get())
            target->localScale = startSizeOnPlace + (endSizeOnPlace - startSizeOnPlace) * scaleCurveOnPlace.Evaluate(p.t);
    }
    std::erase_if(pulses_, [](const Pulse& p) { return p.t >= 1 || !p.target; });
    StepFlyers(flyers_, [&](Flyer& f) { return Step(f, dt); }, [&](Flyer& landed) {
        Land(landed);
        RecycleFlyer(landed.object.Get());
    });
}

void RewardItemAnimation::OnDisable() {
    for (auto& f : flyers_) RecycleFlyer(f.object.Get());
    flyers_.clear();
    // Targets caught in mid-pulse get their end size, or they would stay enlarged.
    for (auto& p : pulses_)
        if (auto* target = p.target.Get()) target->localScale = endSizeOnPlace;
    pulses_.clear();
}

void CurrencyReverseAnimationRevamp::PlayUIAnimation(engine::Transform& targetTransform, int objects, bool setClamp) {
    if (const engine::Transform* counter = endPos.Get())
        RewardItemAnimation::PlayUIAnimation(*counter, targetTransform, coinSprite, objects, setClamp);
}

}  // namespace dunmere::economy::ui
