// CoroutineRunner hosts timed routines for code that cannot run its own (data assets such as the energy
// currency, static helpers). It lives in the persistent scene and is made on first use.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dunmere::engine::motion {
class Animator;
}

namespace dunmere::frame {

class CoroutineRunner : public engine::Component {
public:
    // The runner; when there is none (first use, or the last one was destroyed) an object named
    // "CoroutineRunner" is made in the persistent scene of the running world. Null without a world.
    static CoroutineRunner* Instance();
    // The runner when one lives; never makes one (for stopping routines, also while a world is torn down).
    static CoroutineRunner* Existing() { return coroutineRunner.Get(); }

    // Runs `action` (when given) after `wait` seconds of game time; stop it with CoroutineStop.
    engine::RoutineHandle Wait(double wait, std::function<void()> action);
    static engine::Routine WaitTime(double wait, std::function<void()> action);
    // Runs `action` after the length of the animator's first clip named `animationName` (the next frame
    // when there is none).
    engine::RoutineHandle WaitAndCall(const engine::motion::Animator* animator, const std::string& animationName,
                                      std::function<void()> action);
    static float GetAnimatorClipLength(const engine::motion::Animator* animator, const std::string& animationName);
    engine::RoutineHandle CoroutineStart(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    // A handle that is empty or has ended is ignored.
    void CoroutineStop(engine::RoutineHandle handle) {
        if (handle) StopRoutine(handle);
    }
    void AllCoroutiesStop() { StopAllRoutines(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<CoroutineRunner> coroutineRunner;
};

}  // namespace dunmere::frame
