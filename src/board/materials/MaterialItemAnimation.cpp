/*
 * Flies pictures between two points with chained routines. StartCollectAnimation takes all its
 * flyers from the pool up front, Launch reveals them one interval apart, and a separate Fly moves
 * each along a cubic curve. A flyer's active flag marks it as taken, while its image stays
 * disabled until its turn. inAir_ rises in Launch and falls in Fly, and the last flyer carries the
 * caller's action.
 */
#include "board/materials/MaterialItemAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::board::materials {

namespace {
constexpr int MOST_FLYERS = 3;
constexpr double LANDED_HOLD_SECONDS = 0.5;
}  // namespace

engine::Vec3 MaterialItemAnimation::Bezier(engine::Vec3 a, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 b,
                                           float s) {
    // The four weights sum to 1: s = 0 gives a, s = 1 gives b, and s = 0.5 weighs the points 1/8,
    // 3/8, 3/8 and 1/8.
    const float u = 1 - s;
    return a * (u * u * u) + c1 * (3 * u * u * s) + c2 * (3 * u * s * s) + b * (s * s * s);
}

engine::GameObject& MaterialItemAnimation::TakeFlyer(const std::string& sprite, engine::Vec3 at) {
    engine::GameObject* flyer = nullptr;
    // An active flyer is in use by some flight, and an entry whose reference is null is passed
    // over. Only when no idle one is left does the pool grow.
    for (auto& ref : pool_)
        if (ref.Get() && !ref.Get()->activeSelf()) {
            flyer = ref.Get();
            break;
        }
    if (!flyer) {
        flyer = engine::ui::CreateUIObject(&gameObject(), "MaterialFlyer");
        engine::ui::RectTransform::Of(*flyer)->SetSizeDelta({flyerSide, flyerSide});
        flyer->AddComponent<engine::ui::Image>().raycastTarget = false;
        pool_.emplace_back(flyer);
    }
    flyer->GetComponent<engine::ui::Image>()->SetSprite(sprite);
    flyer->transform().SetPosition(at);
    // A reused flyer still has the scale its last flight ended with, so it is set back here.
    flyer->transform().localScale = startSize;
    // Taken at once, shown when its turn comes: a second flight started meanwhile takes other flyers.
    flyer->SetActive(true);
    flyer->GetComponent<engine::ui::Image>()->SetEnabled(false);
    return *flyer;
}

void MaterialItemAnimation::StartCollectAnimation(const std::string& sprite, engine::Vec3 startPos,
                                                  engine::Vec3 endPos, std::function<void()> endAction,
                                                  int amount) {
    // At least one flyer is needed even for an amount of 0, because endAction travels with the
    // last one.
    const int count = std::clamp(amount, 1, MOST_FLYERS);
    std::vector<engine::Ref<engine::GameObject>> flyers;
    for (int i = 0; i < count; ++i) flyers.emplace_back(&TakeFlyer(sprite, startPos));
    StartRoutine(Launch(std::move(flyers), startPos, endPos, std::move(endAction)));
}

engine::Routine MaterialItemAnimation::Launch(std::vector<engine::Ref<engine::GameObject>> flyers,
                                              engine::Vec3 start, engine::Vec3 end,
                                              std::function<void()> endAction) {
    for (size_t i = 0; i < flyers.size(); ++i) {
        engine::GameObject* flyer = flyers[i].Get();
        if (!flyer) continue;
        flyer->GetComponent<engine::ui::Image>()->SetEnabled(true);
        ++inAir_;
        const bool last = i + 1 == flyers.size();
        StartRoutine(Fly(flyers[i], start, end, last, last ? endAction : std::function<void()>{}));
        // Three flyers at the default interval start at about 0, 0.08 and 0.16 seconds; nothing
        // waits after the last.
        if (!last) co_await engine::WaitSeconds{interval};
    }
}

engine::Routine MaterialItemAnimation::Fly(engine::Ref<engine::GameObject> flyer, engine::Vec3 start,
                                           engine::Vec3 end, bool last, std::function<void()> endAction) {
    const engine::Vec3 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The flight direction turned by a quarter in the x-y plane. For d = (3, 4, 0) this is (-4, 3,
    // 0), normalised to (-0.8, 0.6, 0); with length 5 and magnitude 0.4 the bow becomes (-1.6,
    // 1.2, 0).
    engine::Vec3 normal{-d.y, d.x, 0};
    const float normalLength = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    // When start and end share x and y there is no sideways direction; the zero vector avoids a
    // division by zero and leaves the path straight.
    normal = normalLength > 0.00001f ? normal * (1 / normalLength) : engine::Vec3{};
    const engine::Vec3 bow = normal * (length * magnitude);
    const engine::Vec3 c1 = start + d * 0.25f + bow;
    const engine::Vec3 c2 = start + d * 0.75f + bow;
    float u = 0;
    while (u < 1) {
        // At the default speed of 1.6 a flight lasts about 1 / 1.6 = 0.625 seconds. The last step
        // can carry u past 1, and the curves are evaluated with that value.
        u += float(engine::Time::deltaTime) * speed;
        engine::GameObject* g = flyer.Get();
        if (!g) break;
        g->transform().SetPosition(Bezier(start, c1, c2, end, moveCurve.Evaluate(u)));
        g->transform().localScale = startSize + (endSize - startSize) * scaleCurve.Evaluate(u);
        co_await engine::NextFrame{};
    }
    // Reached after a landing and also when the flyer vanished in flight, so the count drops and
    // the last flyer's action runs in both cases.
    --inAir_;
    if (auto* g = flyer.Get()) g->SetActive(false);
    if (last && endAction) endAction();
    co_await engine::WaitSeconds{LANDED_HOLD_SECONDS};
}

}  // namespace dunmere::board::materials
