// Tween is the handle to one running animation of a value: a move, scale, rotation, punch, shake, fade
// or any value reached through a getter and a setter. Handles are cheap to copy; an empty one, or one
// whose tween has ended, ignores every call.
//
//   Tween::Scale(transform(), 0.f, 0.3f).SetEase(Ease::InBack).OnComplete([this] { Hide(); });
//   Tween::Kill(&transform());                       // every tween of that target
//   co_await Tween::Move(t, end, 0.5f).AsAwaitable(); // in a routine
//
// Life of a tween (see TweenSystem.hpp for when it steps):
//   made      -> waits its delay -> starts: reads its start value, OnStart (once)
//   each step -> the pose for the new time, then OnUpdate
//   the end   -> end pose, OnUpdate, OnComplete (once), OnKill (once); it is gone from then on
//   Kill()    -> OnKill only; Kill(true) applies the end pose and calls OnComplete first (once)
//   its target or owner (SetLink) dies -> gone, and no callback of it runs again
//
// Options are read when the tween starts, so set them as it is made: a tween's shape is captured after
// its delay (From() captures at once). Duration 0 reaches the end in its first step. The ease is OutQuad
// unless set.
#pragma once

#include <functional>
#include <memory>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Ease.hpp"
#include "engine/motion/TweenCore.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::engine::motion {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // --- Transforms (the tween's target is the Transform) --------------------------------------
    static Tween Move(Transform& t, Vec3 end, float duration);  // world position
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vec3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, Vec3 end, float duration);  // local scale
    static Tween Scale(Transform& t, float end, float duration);  // all three axes
    static Tween Rotate(Transform& t, float endDegrees, float duration);  // world rotation about z
    static Tween LocalRotate(Transform& t, float endDegrees, float duration);

    // Punches swing out to start + punch and back, `vibrato` swings a second, each smaller than the last;
    // elasticity (0..1) is how far the swings back go past the start. They end exactly at the start.
    static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Shakes jump between random offsets within strength (in x and y), `vibrato` a second; each direction turns about
    // 180 degrees from the last, give or take `randomness` degrees (0..180). With fadeOut they calm down
    // towards the end. They end exactly at the start. Directions come from TweenSystem's seeded generator.
    static Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // --- Any value --------------------------------------------------------------------------------
    // An alpha reached through the owner's own accessors (image, canvas group, sprite renderer, ...).
    static Tween Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                      float endAlpha, float duration);
    // T is float, Vec2, Vec3 or Color. Without SetTarget the tween has no target to outlive.
    template <typename T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

    // Kills every tween of a target; see TweenSystem::Kill.
    static int Kill(const Object* target, bool complete = false);

    // --- Options (chainable) ----------------------------------------------------------------------
    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);  // progress 0..1 through the curve
    Tween& SetDelay(float seconds);
    // loops -1 plays forever (it never completes on its own); 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: steps on unscaled time, so it runs while the game's time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the end value to the current one; jumps to the end value at once. Call after SetRelative.
    Tween& From();
    // What Kill(target) finds it by; it dies with the target.
    Tween& SetTarget(Object& target);
    // Dies with the owner (a component or a game object), without calling anything.
    Tween& SetLink(Object& owner);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // --- Control ----------------------------------------------------------------------------------
    void Pause();
    void Play();
    // Back to its start (delay included) and playing; start values are those read the first time.
    void Restart();
    // Jumps to the end: end pose, OnComplete, OnKill. A tween that loops forever ends its current loop.
    void Complete() { Kill(true); }
    void Kill(bool complete = false);

    // --- State ------------------------------------------------------------------------------------
    bool valid() const { return bool(core_); }
    bool IsActive() const { return core_ && !core_->done; }
    bool IsPlaying() const { return IsActive() && core_->playing; }
    bool IsComplete() const { return core_ && core_->completed; }
    float Duration() const { return core_ ? float(core_->duration) : 0.f; }  // one loop
    float Elapsed() const;  // seconds played since the delay ended, every loop counted
    // A routine's `co_await tween.AsAwaitable()` resumes once the tween has completed or been killed
    // (tested once a frame, like WaitUntil, so the routine goes on in the frame after the tween ended).
    WaitUntil AsAwaitable() const;

    TweenCore* core() const { return core_.get(); }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace dunmere::engine::motion
