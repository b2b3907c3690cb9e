/*
 * Turns an earned amount into a row of icons that leave one after another, punch out and arc to
 * the counter. Animate queues a record per icon, and Update takes each through Step (waiting,
 * punch, arc) until Land sends it to the counter's feedback. Overlapping flights share one list,
 * so the end callback waits until that list is empty. Awake has to run first, because bounces
 * start from the rest position it stores and flights take their final size from endScale.
 * SettleAll cuts everything short when the object is switched off or destroyed.
 */
#include "economy/ui/CurrencyAnimationRevamp.hpp"

#include <algorithm>

#include "economy/EconomyRandom.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameManager.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::economy::ui {

namespace {
// The punch lasts 0.35 s.
constexpr float PUNCH_RATE = 2.857143f;
// The arc rises a tenth of the flight's length.
constexpr float ARC_HEIGHT = 0.1f;
}  // namespace

// On false the output is left untouched, so callers must test the result before using it.
bool WorldToViewport(engine::Vec3 world, engine::Vec3& viewport) {
    auto* holder = frame::CameraRefHolder::Instance();
    if (!holder) return false;
    const auto* game = frame::GameManager::Instance();
    engine::Camera* camera = game && game->IsGameplayRunning() ? holder->GameCamera() : holder->MetaCamera();
    if (!camera) return false;
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    const engine::Rect pixels = camera->pixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    // The camera's rectangle may start off the screen's corner, so its origin is subtracted first:
    // with x 100 and width 800, screen x 500 gives 0.5.
    viewport = {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
    return true;
}

namespace {
// Asks the root canvas, since the widget may sit in a nested one. Null means no canvas or no event
// camera, and SeenIn then takes screen points as world positions.
const engine::Camera* CameraOf(const engine::Transform& t) {
    const auto* canvas = t.gameObject().GetComponentInParent<engine::ui::Canvas>();
    const auto* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->eventCamera() : nullptr;
}
}  // namespace

engine::Vec3 SeenIn(const engine::Transform& widget, const engine::Transform& space) {
    const engine::Camera* from = CameraOf(widget);
    const engine::Camera* to = CameraOf(space);
    const engine::Vec3 at = widget.position();
    if (from == to) return at;
    const engine::Vec2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(from, at);
    engine::Vec3 seen = to ? to->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
    // The conversion was given depth 0, so the widget's own z is put back.
    seen.z = at.z;
    return seen;
}

void PinAtViewport(engine::ui::RectTransform& rect, engine::Vec3 viewport) {
    rect.SetAnchors(viewport.XY(), viewport.XY());
    rect.SetAnchoredPosition({0, 0});
}

// Even zero or a negative amount flies an icon. With the clamp 0, 4 and 50 give 1, 4 and 6;
// without it 2, 10 and 50 give 6, 10 and 15.
int CurrencyAnimationRevamp::GetQuantityAmount(int amount, bool setClamp) {
    if (setClamp) return std::clamp(amount, 1, CLAMPED_MAX);
    return std::clamp(amount, UNCLAMPED_MIN, UNCLAMPED_MAX);
}

void CounterLandingAnimator::Awake() { targetPos = endPos ? endPos->localPosition : engine::Vec3{}; }

void CounterLandingAnimator::LandOnCounter() {
    engine::Transform* icon = endPos.Get();
    if (!icon) return;
    // The sparkles come before the switch below, so they play even with the bounce turned off; the
    // sound does not.
    PlayFeedbackParticles(feedBackParticles, gameObject(), icon->position());
    if (!useOnPlaceAnimation) return;
    if (canPlaySound)
        if (auto* sound = frame::SoundManager::Instance()) sound->Play(sfxType);
    // Starts from the rest position, not from where the icon is now, so a landing during another
    // bounce does not carry that bounce's offset along.
    bounces_.push_back({0, targetPos});
}

void CounterLandingAnimator::StepBounces(float dt) {
    engine::Transform* icon = endPos.Get();
    if (!icon) {
        bounces_.clear();
        return;
    }
    // Turns seconds into progress per second: 0.2 s gives 5, so a frame of 0.02 s advances t by
    // 0.1. A duration of zero or less ends the bounce almost at once.
    const float rate = speedOnPlace > 0 ? 1.f / speedOnPlace : 1e6f;
    for (auto& b : bounces_) {
        b.t += dt * rate;
        if (b.t < 1) {
            icon->localScale = startSizeOnPlace + (endSizeOnPlace - startSizeOnPlace) * scaleCurveOnPlace.Evaluate(b.t);
            b.working.y += positionCurveOnPlace.Evaluate(b.t) * offsetPosY;
            icon->localPosition = b.working;
        } else {
            // The last step evaluates the curves at exactly 1, however far the frame overshot.
            icon->localScale = startSizeOnPlace + (endSizeOnPlace - startSizeOnPlace) * scaleCurveOnPlace.Evaluate(1);
            icon->localPosition = b.working + (targetPos - b.working) * positionCurveOnPlace.Evaluate(1);
        }
    }
    // Finished bounces are removed after the walk, so the loop above never runs over a changing
    // list.
    std::erase_if(bounces_, [](const Bounce& b) { return b.t >= 1; });
}

void CounterLandingAnimator::SettleBounces() {
    if (engine::Transform* icon = endPos.Get(); icon && !bounces_.empty()) {
        icon->localScale = endSizeOnPlace;
        icon->localPosition = targetPos;
    }
    bounces_.clear();
}

void CurrencyAnimationRevamp::Awake() {
    CounterLandingAnimator::Awake();
    endScale = endSize;
}

void CurrencyAnimationRevamp::RegisterAnimationEvents(std::function<void(int)> onStart, std::function<void()> onEnd) {
    onAnimationStart = std::move(onStart);
    onAnimationEnd = std::move(onEnd);
}

void CurrencyAnimationRevamp::PlayWorldAnimation(engine::Vec3 startWorldPos, int earnedAmount, bool setClamp) {
    engine::Vec3 viewport;
    // Without a start rectangle or a camera the flight still runs, from wherever startPos last
    // stood.
    if (auto* rect = startPos.Get(); rect && WorldToViewport(startWorldPos, viewport)) {
        viewportPoint = viewport;
        PinAtViewport(*rect, viewport);
    }
    Animate(earnedAmount, setClamp);
}

void CurrencyAnimationRevamp::PlayUIAnimation(engine::Vec3 anchorPosition, int earnedAmount, bool setClamp) {
    if (auto* rect = startRect.Get()) rect->SetPosition(anchorPosition);
    if (auto* rect = startPos.Get()) rect->SetPosition(anchorPosition);
    Animate(earnedAmount, setClamp);
}

void CurrencyAnimationRevamp::Animate(int amount, bool setClamp) {
    // Switched off, the animator cannot step a flight: the gain is shown as landed at once.
    const bool canFly = gameObject().activeInHierarchy();
    auto* pool = frame::ObjectPool::Get();
    const int count = GetQuantityAmount(amount, setClamp);
    const engine::Vec3 spawnAt = startRect ? startRect->position() : transform().position();
    const engine::Vec3 p = startPos ? startPos->position() : spawnAt;
    // endSize is put back to the size stored by Awake at each new flight, so a change made to it
    // in between does not last.
    endSize = endScale;
    for (int i = 0; i < count; ++i) {
        Flyer f;
        f.amount = amount;
        // Only the first icon carries the report, so the amount is announced once per flight and
        // not once per icon.
        f.first = i == 0;
        f.delay = interval * float(i);
        if (canFly && pool) {
            if (engine::GameObject* g = pool->Spawn(objectToAnimate, &gameObject(), {})) {
                // The icon waits hidden at the spawn point until Launch. If none could be made,
                // the record is still queued without an object, so the callbacks are not lost.
                g->transform().SetPosition(spawnAt);
                g->SetActive(false);
                f.object = g;
            }
        }
        f.from = p;
        f.to = PunchTarget(p, isLeftDirection, punchOffset);
        flyers_.push_back(f);
    }
    if (!canFly) SettleAll(true);
}

void CurrencyAnimationRevamp::Launch(Flyer& f) {
    f.launched = true;
    f.t = 0;
    if (auto* g = f.object.Get()) {
        g->SetActive(true);
        g->transform().SetPosition(f.from);
        g->transform().localScale = startSize;
    }
}

bool CurrencyAnimationRevamp::Step(Flyer& f, float dt) {
    if (!f.launched) {
        // Launches are staggered by this delay: at an interval of 0.06 the fourth icon waits 0.18
        // s. The frame that launches an icon also runs its first punch step.
        f.delay -= dt;
        if (f.delay > 0) return false;
        Launch(f);
    }
    engine::GameObject* g = f.object.Get();
    if (!g) return true;  // an icon that went away lands where it is
    engine::Transform& t = g->transform();
    if (!f.flying) {
        f.t += dt * PUNCH_RATE;
        const float e = moveCurvePunch.Evaluate(std::min(f.t, 1.f));
        t.SetPosition(f.from + (f.to - f.from) * e);
        // The punch overshoots the final size by a fifth: with the default sizes the icon grows
        // from 0.6 to 1.2, and the arc then brings it down to 1.
        t.localScale = startSize + (endSize * 1.2f - startSize) * e;
        if (f.t < 1) return false;
        f.flying = true;
        // From here on `from` is the start of the arc and t counts world units travelled instead
        // of punch progress.
        f.from = t.position();
        f.s0 = t.localScale;
        f.t = 0;
        const engine::Vec3 q = endPos ? endPos->position() : f.from;
        f.distance = engine::Vec3::Distance(f.from, q);
    }
    // The counter's position is read again each frame, so the icon follows a moving counter, while
    // the distance stays as measured when the arc began.
    const engine::Vec3 q = endPos ? endPos->position() : f.from;
    // Tested before moving, so a distance of zero lands here and never reaches the division below.
    if (f.distance <= f.t) return true;
    f.t += speed * dt;
    const float k = moveCurve.Evaluate(f.t / f.distance);
    // A parabola that is 0 at both ends and 1 halfway: over a distance of 10 the icon rises 1 unit
    // at k = 0.5 and 0.75 at k = 0.25.
    const float h = (1 - (2 * k - 1) * (2 * k - 1)) * ARC_HEIGHT * f.distance;
    engine::Vec3 at = f.from + (q - f.from) * std::clamp(k, 0.f, 1.f) + engine::Vec3{0, h, 0};
    if (!isLeftDirection) at.x += 0.5f * h;
    t.SetPosition(at);
    t.localScale = f.s0 + (endSize - f.s0) * std::clamp(scaleCurve.Evaluate(k), 0.f, 1.f);
    return false;
}

void CurrencyAnimationRevamp::Land(Flyer& f, bool withBounce) {
    if (auto* g = f.object.Get()) {
        if (endPos) g->transform().SetPosition(endPos->position());
        g->transform().localScale = endSize;
    }
    if (withBounce) LandOnCounter();
}

void CurrencyAnimationRevamp::Update() {
    const float dt = float(engine::Time::deltaTime);
    // Runs before the early return, because bounces outlast the last flyer.
    StepBounces(dt);
    if (flyers_.empty()) return;
    // Landings call out to the top bar, which may start another flight.
    StepFlyers(flyers_, [&](Flyer& f) { return Step(f, dt); }, [&](Flyer& landed) {
        Land(landed, true);
        if (landed.first && onAnimationStart) onAnimationStart(landed.amount);
        // Checked after the start callback, which may have queued a new flight; the end then waits
        // for that one. A flight of one icon reports start and end in the same landing.
        if (flyers_.empty() && onAnimationEnd) onAnimationEnd();
        RecycleFlyer(landed.object.Get());
    });
}

void CurrencyAnimationRevamp::SettleAll(bool recycle) {
    // The callbacks below may lead back here; such a nested call returns at once.
    if (settling_) return;
    settling_ = true;
    std::vector<Flyer> landing;
    // The list is emptied before any callback runs, so a flight started by one goes into a fresh
    // list and does not disturb this walk.
    landing.swap(flyers_);
    for (auto& f : landing) {
        Land(f, false);
        if (f.first && onAnimationStart) onAnimationStart(f.amount);
    }
    if (recycle)
        for (auto& f : landing) RecycleFlyer(f.object.Get());
    if (!landing.empty() && flyers_.empty() && onAnimationEnd) onAnimationEnd();
    SettleBounces();
    settling_ = false;
}

void CurrencyAnimationRevamp::OnDisable() { SettleAll(true); }

// The icons go with the animator's object; only the callbacks are owed.
void CurrencyAnimationRevamp::OnDestroy() { SettleAll(false); }

engine::Vec3 PunchTarget(engine::Vec3 from, bool isLeftDirection, engine::Vec2 punchOffset) {
    if (isLeftDirection)
        return from + engine::Vec3{RandomRange(-punchOffset.x, -punchOffset.y), RandomRange(-punchOffset.x, -punchOffset.y), 0};
    return from + engine::Vec3{RandomRange(punchOffset.x, punchOffset.y), -RandomRange(punchOffset.x, punchOffset.y), 0};
}

void RecycleFlyer(engine::GameObject* flyer) {
    if (!flyer) return;
    if (auto* pool = frame::ObjectPool::Instance()) {
        pool->Recycle(flyer);
        return;
    }
    flyer->Destroy();
}

}  // namespace dunmere::economy::ui
