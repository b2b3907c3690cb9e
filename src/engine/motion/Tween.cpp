/*
 * Builds the shapes behind the tween factories and passes options and control on to the shared
 * core. A factory wraps its value in a getter and a setter, puts that pair in a shape, and Make
 * registers a core holding the shape with the current TweenSystem. The start value is read only
 * when the core calls Capture, at the start or in From(); after that, Apply turns an eased
 * progress into a value for the setter. Value tweens run between two ends, while punches and
 * shakes walk a list of offsets made at capture.
 */
#include "engine/motion/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/Transform.hpp"
#include "engine/motion/TweenSystem.hpp"

namespace dunmere::engine::motion {
namespace {

// --- Arithmetic of the tweened value types ---------------------------------------------------------
template <typename T> T Plus(T a, T b) { return a + b; }
template <typename T> T Minus(T a, T b) { return a - b; }
template <typename T> T Times(T a, float k) { return a * k; }
template <> Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <> Color Minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
template <> Color Times(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }

// From start to end along the eased progress.
template <typename T>
class ValueShape final : public TweenShape {
public:
    ValueShape(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    // With a current value of 2 and a given 5, a plain tween runs 2 to 5, a relative one 2 to 7,
    // From() 5 to 2 and a relative From() 7 to 2. It overwrites end_, so it must run once per
    // tween; the core's captured flag sees to that.
    void Capture(bool relative, bool from) override {
        const T now = get_();
        const T given = relative ? Plus(now, end_) : end_;
        start_ = from ? given : now;
        end_ = from ? now : given;
        // Shows the start pose at once; otherwise the old value would stay visible until the delay
        // is over.
        if (from) set_(start_);
    }
    void Apply(double eased, int loop) override {
        // Loops add to the eased part, so Incremental goes on past the end: from 2 to 5, loop 1 at
        // 0.5 gives 2 + 3 * 1.5 = 6.5. The eased value is not clamped, which lets an ease
        // overshoot.
        set_(Plus(start_, Times(Minus(end_, start_), float(eased) + float(loop))));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{}, end_{};
};

// Through offsets from the start value, evenly spaced in progress; punches and shakes differ only in
// how they choose the offsets. The first and last offsets are zero, so the tween ends where it began.
template <typename T>
class OffsetPathShape final : public TweenShape {
public:
    using MakeOffsets = std::function<std::vector<T>()>;
    OffsetPathShape(std::function<T()> get, std::function<void(T)> set, MakeOffsets make)
        : get_(std::move(get)), set_(std::move(set)), make_(std::move(make)) {}
    // Both flags are ignored, since the path is relative to the current value and returns to it.
    // Apply needs the offsets made here, so it must not run before Capture.
    void Capture(bool, bool) override {
        start_ = get_();
        offsets_ = make_();
    }
    void Apply(double eased, int) override {
        // Five offsets make four segments, so progress 0.6 gives 2.4: segment 2, at 0.4 of its
        // length. Clamping keeps an overshooting ease inside the list.
        const float along = std::clamp(float(eased), 0.f, 1.f) * float(offsets_.size() - 1);
        // At progress 1 the last offset has no successor; the cap picks the final segment with f =
        // 1, so offsets_[i + 1] stays in range.
        const size_t i = std::min(size_t(along), offsets_.size() - 2);
        const float f = along - float(i);
        set_(Plus(start_, Plus(offsets_[i], Times(Minus(offsets_[i + 1], offsets_[i]), f))));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    MakeOffsets make_;
    T start_{};
    std::vector<T> offsets_;
};

// Number of swings or jumps of a punch or shake: vibrato per second, at least two segments.
int Segments(int vibrato, float duration) { return std::max(2, int(float(vibrato) * duration)); }

template <typename T>
std::vector<T> PunchOffsets(T punch, int segments, float elasticity) {
    std::vector<T> out(size_t(segments) + 1, T{});
    for (int k = 1; k < segments; ++k) {
        const float amplitude = float(segments - k) / float(segments - 1);
        const float side = (k % 2 == 1) ? 1.f : -std::clamp(elasticity, 0.f, 1.f);
        out[size_t(k)] = Times(punch, amplitude * side);
    }
    return out;
}

// Directions of a shake, in radians: a random first one, then about half a turn from the last each time.
std::vector<float> ShakeAngles(int segments, float randomness, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> first(0.f, 2 * Pi);
    // A randomness of 90 becomes Pi / 2, so each turn is between a quarter and three quarters of a
    // circle; 0 reverses the direction exactly.
    const float spread = std::clamp(randomness, 0.f, 180.f) * Pi / 180.f;
    std::uniform_real_distribution<float> turn(-spread, spread);
    std::vector<float> angles(size_t(segments) + 1, 0.f);
    float a = first(rng);
    for (int k = 1; k < segments; ++k) {
        angles[size_t(k)] = a;
        a += Pi + turn(rng);
    }
    return angles;
}

// Over 5 segments, points 1 to 4 get 1, 0.75, 0.5 and 0.25 when fading out.
float ShakeAmplitude(int k, int segments, bool fadeOut) {
    return fadeOut ? float(segments - k) / float(segments - 1) : 1.f;
}

// x and y take the cosine and sine of one angle, each scaled by its own strength, so the points
// lie on an ellipse; z gets no offset.
std::vector<Vec3> ShakeOffsets(Vec3 strength, int segments, float randomness, bool fadeOut, uint32_t seed) {
    const std::vector<float> angles = ShakeAngles(segments, randomness, seed);
    std::vector<Vec3> out(angles.size(), Vec3{});
    for (int k = 1; k < segments; ++k) {
        const float m = ShakeAmplitude(k, segments, fadeOut);
        out[size_t(k)] = {std::cos(angles[size_t(k)]) * strength.x * m, std::sin(angles[size_t(k)]) * strength.y * m,
                          0.f};
    }
    return out;
}

// A single number has no direction, so the cosine serves as a signed factor: an angle of Pi gives
// minus the full strength, one near Pi / 2 almost nothing.
std::vector<float> ShakeOffsets(float strength, int segments, float randomness, bool fadeOut, uint32_t seed) {
    const std::vector<float> angles = ShakeAngles(segments, randomness, seed);
    std::vector<float> out(angles.size(), 0.f);
    for (int k = 1; k < segments; ++k)
        out[size_t(k)] = std::cos(angles[size_t(k)]) * strength * ShakeAmplitude(k, segments, fadeOut);
    return out;
}

// --- Accessors of a Transform, safe after it died ----------------------------------------------
template <typename T>
struct Access {
    std::function<T()> get;
    std::function<void(T)> set;
};

// Both closures hold a Ref and look the Transform up on each call. Once it is gone the getter
// yields T{} and the setter does nothing.
template <typename T, typename Get, typename Set>
Access<T> Through(Transform& t, Get get, Set set) {
    Ref<Transform> ref(&t);
    return {[ref, get]() -> T { Transform* x = ref.Get(); return x ? get(*x) : T{}; },
            [ref, set](T v) { if (Transform* x = ref.Get()) set(*x, v); }};
}

Access<Vec3> WorldPosition(Transform& t) {
    return Through<Vec3>(t, [](Transform& x) { return x.position(); }, [](Transform& x, Vec3 v) { x.SetPosition(v); });
}
Access<Vec3> LocalPosition(Transform& t) {
    return Through<Vec3>(t, [](Transform& x) { return x.localPosition; },
                         [](Transform& x, Vec3 v) { x.localPosition = v; });
}
Access<Vec3> LocalScale(Transform& t) {
    return Through<Vec3>(t, [](Transform& x) { return x.localScale; }, [](Transform& x, Vec3 v) { x.localScale = v; });
}
Access<float> WorldRotation(Transform& t) {
    return Through<float>(t, [](Transform& x) { return x.rotation(); },
                          [](Transform& x, float v) { x.SetRotation(v); });
}
Access<float> LocalRotation(Transform& t) {
    return Through<float>(t, [](Transform& x) { return x.localRotation; },
                          [](Transform& x, float v) { x.localRotation = v; });
}
// One axis of a position, the others left as they are at each step.
Access<float> Axis(Access<Vec3> a, bool y) {
    return {[a, y] { Vec3 v = a.get(); return y ? v.y : v.x; },
            [a, y](float f) {
                // The whole vector is read again for each write, so a MoveX and a MoveY on one
                // Transform can run together without undoing each other.
                Vec3 v = a.get();
                (y ? v.y : v.x) = f;
                a.set(v);
            }};
}

// Add must come before SetTarget, which indexes the tween only when the core knows its system. A
// negative duration becomes 0. A World has to exist, since TweenSystem::Current() goes through it.
Tween Make(std::unique_ptr<TweenShape> shape, float duration, Object* target) {
    auto core = std::make_shared<TweenCore>();
    core->shape = std::move(shape);
    core->duration = std::max(0.f, duration);
    TweenSystem::Current().Add(core);
    Tween tween(core);
    if (target) tween.SetTarget(*target);
    return tween;
}

template <typename T>
Tween MakeValue(Access<T> a, T end, float duration, Object* target) {
    return Make(std::make_unique<ValueShape<T>>(std::move(a.get), std::move(a.set), end), duration, target);
}

template <typename T>
Tween MakePath(Access<T> a, std::function<std::vector<T>()> offsets, float duration, Transform& target) {
    return Make(std::make_unique<OffsetPathShape<T>>(std::move(a.get), std::move(a.set), std::move(offsets)),
                duration, &target);
}

template <typename T>
Tween MakePunch(Access<T> a, T punch, float duration, int vibrato, float elasticity, Transform& target) {
    const int segments = Segments(vibrato, duration);
    return MakePath<T>(std::move(a), [=] { return PunchOffsets(punch, segments, elasticity); }, duration, target);
}

template <typename T>
Tween MakeShake(Access<T> a, T strength, float duration, int vibrato, float randomness, bool fadeOut,
                Transform& target) {
    const int segments = Segments(vibrato, duration);
    // The seed is drawn when the tween is made, not at capture, so the order of creation decides
    // which seed a shake gets, whatever the delays.
    const uint32_t seed = TweenSystem::Current().NextSeed();
    return MakePath<T>(std::move(a), [=] { return ShakeOffsets(strength, segments, randomness, fadeOut, seed); },
                       duration, target);
}

}  // namespace

// --- Making tweens ---------------------------------------------------------------------------------

Tween Tween::Move(Transform& t, Vec3 end, float d) { return MakeValue(WorldPosition(t), end, d, &t); }
Tween Tween::MoveX(Transform& t, float end, float d) { return MakeValue(Axis(WorldPosition(t), false), end, d, &t); }
Tween Tween::MoveY(Transform& t, float end, float d) { return MakeValue(Axis(WorldPosition(t), true), end, d, &t); }
Tween Tween::LocalMove(Transform& t, Vec3 end, float d) { return MakeValue(LocalPosition(t), end, d, &t); }
Tween Tween::LocalMoveX(Transform& t, float end, float d) {
    return MakeValue(Axis(LocalPosition(t), false), end, d, &t);
}
Tween Tween::LocalMoveY(Transform& t, float end, float d) {
    return MakeValue(Axis(LocalPosition(t), true), end, d, &t);
}
Tween Tween::Scale(Transform& t, Vec3 end, float d) { return MakeValue(LocalScale(t), end, d, &t); }
Tween Tween::Scale(Transform& t, float end, float d) { return Scale(t, Vec3{end, end, end}, d); }
Tween Tween::Rotate(Transform& t, float end, float d) { return MakeValue(WorldRotation(t), end, d, &t); }
Tween Tween::LocalRotate(Transform& t, float end, float d) { return MakeValue(LocalRotation(t), end, d, &t); }

// Punches and shakes change local values, so they play on top of whatever the parent does.
Tween Tween::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(LocalPosition(t), punch, d, vibrato, elasticity, t);
}
Tween Tween::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(LocalScale(t), punch, d, vibrato, elasticity, t);
}
Tween Tween::PunchRotation(Transform& t, float punch, float d, int vibrato, float elasticity) {
    return MakePunch(LocalRotation(t), punch, d, vibrato, elasticity, t);
}
Tween Tween::ShakePosition(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(LocalPosition(t), strength, d, vibrato, randomness, fadeOut, t);
}
Tween Tween::ShakeScale(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(LocalScale(t), strength, d, vibrato, randomness, fadeOut, t);
}
Tween Tween::ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(LocalRotation(t), strength, d, vibrato, randomness, fadeOut, t);
}

// The accessors are used as given, with no life check of their own; passing the owner as target
// makes the tween end when it dies.
Tween Tween::Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                  float endAlpha, float d) {
    return MakeValue(Access<float>{std::move(getAlpha), std::move(setAlpha)}, endAlpha, d, &target);
}

template <typename T>
Tween Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end, float d) {
    return MakeValue(Access<T>{std::move(getter), std::move(setter)}, end, d, nullptr);
}
// The template's body is in this source, so other sources can link only the types instantiated
// here. A new type needs a line here and working Plus, Minus and Times.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

int Tween::Kill(const Object* target, bool complete) { return TweenSystem::Current().Kill(target, complete); }

// --- Options -----------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease == Ease::Unset ? Ease::OutQuad : ease;
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    if (core_) {
        core_->ease = Ease::Custom;
        core_->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // The played time is position minus delay, so a new delay after the start would make the pose
    // jump.
    if (core_ && !core_->started) core_->delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}
Tween& Tween::From() {
    if (core_ && !core_->captured) {
        // Marking the core as captured keeps Goto from reading the start value again after it was
        // changed here. The relative flag is used now, so a later SetRelative has no effect.
        core_->from = true;
        core_->captured = true;
        if (core_->shape) core_->shape->Capture(core_->relative, true);
    }
    return *this;
}
Tween& Tween::SetTarget(Object& target) {
    if (!core_ || core_->done) return *this;
    // Forget searches under the old targetKey, so it must run before the key changes; otherwise
    // the old target's entry would still lead to this tween.
    if (core_->system) core_->system->Forget(*core_);
    core_->target = Ref<Object>(&target);
    core_->hasTarget = true;
    core_->targetKey = target.InstanceId();
    if (core_->system) core_->system->IndexTarget(*core_);
    return *this;
}
Tween& Tween::SetLink(Object& owner) {
    if (core_) {
        core_->link = Ref<Object>(&owner);
        core_->hasLink = true;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    // Each slot holds one function, so a second call replaces the first. An ended tween takes
    // none, as it would only keep their captures alive.
    if (core_ && !core_->done) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_ && !core_->done) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_ && !core_->done) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_ && !core_->done) core_->onKill = std::move(fn);
    return *this;
}

// --- Control and state ---------------------------------------------------------------------------

void Tween::Pause() {
    // The system's step tests this flag but Goto does not, so Kill(true) works on a paused tween,
    // and pausing inside a callback lets the current step finish.
    if (core_) core_->playing = false;
}
void Tween::Play() {
    if (core_ && !core_->done) core_->playing = true;
}
void Tween::Restart() {
    if (core_) core_->Restart();
}
void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

// During the delay the difference is negative, as with position 0.2 and delay 0.5, and counts as
// 0. The position is not cut at the end, so the last step may carry it past the total.
float Tween::Elapsed() const { return core_ ? float(std::max(0.0, core_->position - core_->delay)) : 0.f; }

WaitUntil Tween::AsAwaitable() const {
    // The predicate shares ownership of the core, so waiting works after the handles are gone; an
    // empty handle is over at once. completed is tested too, because a tween inside a sequence can
    // complete before it is done.
    return WaitUntil::Owning([core = core_] { return !core || core->done || core->completed; });
}

}  // namespace dunmere::engine::motion
