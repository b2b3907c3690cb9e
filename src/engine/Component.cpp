/*
 * Drives a component's life cycle: each Run wrapper updates the flags and the World's lists, then
 * calls the hook. SetEnabled reaches the enable and disable wrappers only while the object is
 * active in the hierarchy. Routines and destruction are handed to the current World, with this
 * component as their owner.
 */
#include "engine/Component.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace dunmere::engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    HierarchyChanged();
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyRequested_) return;
    // enabledNow_ records whether the enable has really run, so the hooks stay paired even when
    // enabled_ changes while the object is inactive.
    if (value && !enabledNow_) RunEnable();
    if (!value && enabledNow_) RunDisable();
}

void Component::RunAwake() {
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    // Set before the hook, so that a component disabling itself inside OnEnable still gets its
    // RunDisable.
    enabledNow_ = true;
    World* w = World::Current();
    if (w) {
        if (WantsUpdate() || WantsLateUpdate()) w->AddUpdatable(this);
        // Switching off and on again before the first frame must not queue Start twice.
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            w->QueueStart(this);
        }
    }
    OnEnable();
}

void Component::RunDisable() {
    enabledNow_ = false;
    if (World* w = World::Current()) w->RemoveUpdatable(this);
    OnDisable();
}

void Component::RunStart() {
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // An enabled component gets OnDisable before OnDestroy, while it still counts as not
    // destroyed.
    if (enabledNow_) RunDisable();
    if (World* w = World::Current()) {
        w->DropRoutinesOf(this);
        w->RemoveUpdatable(this);
    }
    destroyed_ = true;
    // A component whose object was never active has had no Awake, so it gets no OnDestroy either.
    if (awoken_) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World* w = World::Current();
    // Refused with a warning and an empty handle; a disabled component on an active object may
    // still start routines.
    if (!w || destroyRequested_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        spdlog::warn("Routine couldn't be started because the game object '{}' is inactive",
                     gameObject_ ? gameObject_->name() : std::string("?"));
        return {};
    }
    return w->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (World* w = World::Current()) w->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (World* w = World::Current()) w->StopRoutinesOf(this);
}

void Component::DestroyGameObject() { gameObject_->Destroy(); }

const std::vector<std::unique_ptr<Component>>& Component::SiblingComponents() const {
    return gameObject_->components();
}

void Component::Destroy() {
    if (destroyRequested_) return;
    if (this == &gameObject_->transform()) return;  // a Transform goes only with its object
    MarkDestroyRequested();
    if (World* w = World::Current()) w->QueueDestroy(this);
}

}  // namespace dunmere::engine
