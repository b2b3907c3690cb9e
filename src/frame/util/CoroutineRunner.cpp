/*
 * Keeps one shared runner in a static reference and lets callers schedule actions on it. Waits
 * belong to the runner, so destroying it stops them and their actions are not called.
 */
#include "frame/util/CoroutineRunner.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "engine/motion/Animator.hpp"

namespace dunmere::frame {

CoroutineRunner* CoroutineRunner::Instance() {
    if (CoroutineRunner* live = coroutineRunner.Get()) return live;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // The persistent scene holds the object, so pending waits are not tied to one of the other
    // scenes.
    engine::GameObject* go = world->PersistentScene().CreateGameObject("CoroutineRunner");
    auto& runner = go->AddComponent<CoroutineRunner>();
    coroutineRunner = &runner;
    return &runner;
}

void CoroutineRunner::Awake() {
    // A runner that was not made by Instance registers itself here; a later one does not replace
    // it.
    if (!coroutineRunner) coroutineRunner = this;
}

void CoroutineRunner::OnDestroy() {
    StopAllRoutines();
    // Destroying a second runner must not clear the reference to the registered one.
    if (coroutineRunner.IsSame(this)) coroutineRunner.Reset();
}

engine::RoutineHandle CoroutineRunner::Wait(double wait, std::function<void()> action) {
    return StartRoutine(WaitTime(wait, std::move(action)));
}

float CoroutineRunner::GetAnimatorClipLength(const engine::motion::Animator* animator, const std::string& animationName) {
    // Without an animator the length is 0, so WaitAndCall still calls its action.
    return animator ? animator->ClipLength(animationName) : 0.0f;
}

engine::RoutineHandle CoroutineRunner::WaitAndCall(const engine::motion::Animator* animator,
                                                   const std::string& animationName, std::function<void()> action) {
    return Wait(GetAnimatorClipLength(animator, animationName), std::move(action));
}

engine::Routine CoroutineRunner::WaitTime(double wait, std::function<void()> action) {
    co_await engine::WaitSeconds{wait};
    if (action) action();
}

}  // namespace dunmere::frame
