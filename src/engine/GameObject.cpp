/*
 * Maintains the ownership tree of game objects and drives component hooks as objects are
 * activated, moved and destroyed. Structural edits work on whichever list owns the object, the
 * parent's children_ or the scene's roots_, and raise the shared hierarchy version. SetActive,
 * CreateChild and SetParent end in RefreshActive, which derives the effective flag from the
 * parent's, so a parent must be up to date before its children. Destruction has two stages:
 * Destroy marks the subtree and queues it with the World, and RunDestroyHooks runs the hooks while
 * the objects still exist.
 */
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace dunmere::engine {

GameObject::GameObject(std::string name, Scene* scene, GameObject* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent) {
    // The Transform goes in first, so components_[0] is its slot, which ReplaceTransform relies
    // on. No hook runs yet: activeInHierarchy_ starts false, and RefreshActive wakes it later.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    HierarchyChanged();
    // Children and components are freed with us; their hooks have run in RunDestroyHooks.
    children_.clear();
    // Left to themselves, members go in reverse declaration order, components first; the explicit
    // clears free the children before this object's components.
    components_.clear();
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, int(list.size()) - 1);
    auto self = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    // The index is the final position, since the erase comes first: moving A to 2 in A B C D gives
    // B C D, then B C A D.
    list.insert(list.begin() + index, std::move(self));
    HierarchyChanged();
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(int(list.size()) - 1);
}

GameObject* GameObject::FindChild(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name_ != head || c->destroyRequested_) continue;
        if (slash == std::string::npos) return c.get();
        // A child that matches the head but lacks the rest does not end the search: for "a/b", the
        // next sibling named "a" is tried.
        if (GameObject* g = c->FindChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(childName), scene_, this));
    GameObject* raw = child.get();
    children_.push_back(std::move(child));
    HierarchyChanged();
    raw->RefreshActive();
    return raw;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    HierarchyChanged();
    return out;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Between the two lists, self is the sole owner and keeps this object alive.
    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(this) : scene_->ReleaseRoot(this);
    if (!self) return;
    // Read while parent_ still names the old parent and set again under the new one, so that the
    // world position survives the move.
    const Vec3 worldPos = transform_->position();
    parent_ = newParent;
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self));
    }
    transform_->SetPosition(worldPos);
    HierarchyChanged();
    RefreshActive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLoaded());
    const bool now = activeSelf_ && parentActive && !destroyRequested_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    HierarchyChanged();
    if (now) {
        // Hooks may add components or switch the object off, so the loop goes by index and
        // rechecks the size and the flag each time round.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_ || c->destroyRequested_) continue;
            if (!c->awoken_) c->RunAwake();
            if (activeInHierarchy_ && c->enabled_ && !c->enabledNow_) c->RunEnable();
        }
        for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) children_[i]->RefreshActive();
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->enabledNow_) c->RunDisable();
            if (World* w = World::Current()) w->StopRoutinesOf(c);
        }
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
    }
}

Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    return object.Attach(std::move(component));
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    HierarchyChanged();
    if (destroyRequested_) {
        // Added to a dying object (even from one of its own OnDestroy hooks): it dies with it, unwoken.
        raw->MarkDestroyRequested();
        return *raw;
    }
    // On an object that is already active RefreshActive would see no change, so the hooks run
    // here. The flags are read again after Awake, which may have changed them.
    if (activeInHierarchy_) {
        raw->RunAwake();
        if (activeInHierarchy_ && raw->enabled_ && !raw->enabledNow_ && !raw->destroyRequested_) raw->RunEnable();
    }
    return *raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    t->localPosition = transform_->localPosition;
    t->localRotation = transform_->localRotation;
    t->localScale = transform_->localScale;
    transform_ = t.get();
    // This assignment frees the old Transform, so its local pose is copied and transform_
    // repointed first.
    components_[0] = std::move(t);
    HierarchyChanged();
    if (activeInHierarchy_) {
        transform_->RunAwake();
        transform_->RunEnable();
    }
}

void GameObject::Destroy() {
    // A descendant marked through its ancestor returns here and is not queued a second time.
    if (destroyRequested_) return;
    World* w = World::Current();
    // Counts as none at once, for this object, its components and its whole subtree.
    struct Mark {
        static void Run(GameObject& g) {
            g.MarkDestroyRequested();
            for (auto& c : g.components_) c->MarkDestroyRequested();
            for (auto& ch : g.children_) Run(*ch);
        }
    };
    Mark::Run(*this);
    if (w) w->QueueDestroy(this);
}

void GameObject::RunDestroyHooks() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
    // By index: an OnDestroy may add a component to this object.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    activeInHierarchy_ = false;
}

}  // namespace dunmere::engine
