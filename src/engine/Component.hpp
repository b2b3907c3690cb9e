// Component is the unit of behaviour attached to a GameObject, with the engine's life-cycle hooks.
//
// The engine alone decides when the hooks run (see World.hpp for the frame order):
//   Awake        once, when the object is first active in the hierarchy (or when added to an active one)
//   OnEnable     each time the component becomes enabled and its object active in the hierarchy
//   Start        once, at the beginning of the first frame after it was enabled, before Update and
//                before that frame's routines resume
//   Update       every frame while enabled and active
//   LateUpdate   every frame after the routines and tweens
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    once, when the component or its object is destroyed (at the end of the frame)
//   OnApplicationPause / OnApplicationFocus  when the app is suspended and resumed
// Hooks are plain virtuals with empty defaults: a component never has to call its base.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.hpp"

namespace dunmere::engine {

class GameObject;
class Routine;
class Transform;
class World;
struct RoutineHandle;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    // A disabled component gets no Update and no OnEnable; its routines keep running (as in the
    // engines this follows: only deactivating the object stops them).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Component lookups on the same object.
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Routines: a started routine runs to its first suspension at once. It is stopped when this
    // component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Marks this component for destruction at the end of the frame.
    void Destroy();
    // The same as gameObject().Destroy(), for code that sees only this header.
    void DestroyGameObject();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Whether Update/LateUpdate are overridden; components that return false cost nothing per frame.
    virtual bool WantsUpdate() const { return true; }
    virtual bool WantsLateUpdate() const { return false; }

private:
    friend class GameObject;
    friend class World;

    // The components of this component's object, so that GetComponent needs no GameObject.hpp.
    const std::vector<std::unique_ptr<Component>>& SiblingComponents() const;

    // The engine's non-virtual wrappers around the hooks: bookkeeping first, then the hook.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledNow_ = false;  // OnEnable has run and OnDisable has not since
    bool destroyed_ = false;
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
};

// The first live component of type T in a list of an object's components, or null.
template <typename T> T* FindComponent(const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) return t;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return FindComponent<T>(SiblingComponents()); }
// The lookups that walk the tree need GameObject.hpp, in the files that call them; a file that only
// declares or defines components does not.
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return Deferred<T>(*gameObject_).template GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
    return Deferred<T>(*gameObject_).template GetComponentInParent<T>();
}

}  // namespace dunmere::engine
