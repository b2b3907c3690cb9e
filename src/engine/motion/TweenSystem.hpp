// TweenSystem steps every tween and delayed call of one World, once a frame in FramePhase::AfterUpdate
// (after the routines, before LateUpdate), on scaled or unscaled time as each tween asks.
//
// Reach it with World::Service<TweenSystem>() or TweenSystem::Current(); Tween's factories do.
//
// Timing rule: a tween takes its first step in the first tween step after it was made. One made in Start,
// Update or a routine therefore moves in the same frame (by that frame's delta); one made by a tween's
// own callback waits for the next frame, because the step walks the tweens that existed when it began.
//
// Liveness: before each step a tween whose target or owner (SetLink) has died is killed without running
// any callback. Kill(target) finds a target's tweens through an index, so pools can call it freely.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/World.hpp"

namespace dunmere::engine::motion {

struct TweenCore;

class TweenSystem final : public FrameSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system of the running World.
    static TweenSystem& Current();

    void Step(FramePhase phase) override;
    // 0 while a tween moves; the end of the nearest delay (or delayed call) while all of them wait.
    double SecondsUntilDue() const override;

    // Kills every tween whose target is this object (not its children's, nor its transform's when given
    // the object). With complete, each jumps to its end pose and calls OnComplete first. Returns the count.
    int Kill(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    // Tweens stepped by the system (a sequence counts once, with its children inside it).
    int activeCount() const;

    // Shakes draw their directions from this generator, so a seed makes them repeatable.
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }
    uint32_t NextSeed() { return uint32_t(random_()); }

    // --- Used by Tween and TweenCore ------------------------------------------------------------
    void Add(const std::shared_ptr<TweenCore>& core);
    void IndexTarget(TweenCore& core);
    void Forget(TweenCore& core);

private:
    std::vector<std::shared_ptr<TweenCore>> active_;
    std::unordered_map<uint64_t, std::vector<std::weak_ptr<TweenCore>>> byTarget_;
    std::mt19937 random_{0x5eed};
};

}  // namespace dunmere::engine::motion
