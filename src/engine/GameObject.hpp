// GameObject is a node of the scene tree: a name, an active flag, a parent, children, a Transform and
// components. It owns its children and its components; a Scene owns its root objects.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.hpp"

namespace dunmere::engine {

class Component;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int layer = 0;
    std::string tag;

    // Own flag and effective flag (own flag of this object and every parent, in a loaded scene).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake/OnEnable parent-first; deactivation runs OnDisable and stops routines.
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const { return children_.at(size_t(i)).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    GameObject* FindChild(const std::string& childName) const;  // direct children only; "a/b" paths descend

    // Moves this object under a new parent (null: a root of its scene).
    void SetParent(GameObject* newParent);

    // Creates a child object (active, with a plain Transform).
    GameObject* CreateChild(std::string childName);

    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroys the object and its children at the end of the frame; it counts as none at once.
    void Destroy();
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    friend class World;
    friend class Component;
    friend Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    GameObject(std::string name, Scene* scene, GameObject* parent);

    Component& Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void RefreshActive();  // recomputes activeInHierarchy for this subtree and runs the hooks
    void RunDestroyHooks();  // children first
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void SetSceneRecursive(Scene* s);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

public:
    // Used by RectTransform and similar: swaps the plain Transform for a subclass (before children exist).
    template <typename T, typename... Args> T& UseTransform(Args&&... args) {
        auto t = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *t;
        ReplaceTransform(std::move(t));
        return ref;
    }
};

}  // namespace dunmere::engine

#include "engine/AddComponent.hpp"
#include "engine/Component.hpp"

namespace dunmere::engine {

template <typename T, typename... Args> T& GameObject::AddComponent(Args&&... args) {
    return AddComponentTo<T>(*this, std::forward<Args>(args)...);
}
template <typename T> T* GameObject::GetComponent() const { return FindComponent<T>(components_); }
template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) out.push_back(t);
    return out;
}
template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <typename T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace dunmere::engine
