/*
 * Owns the scene's root objects and calls Object::HierarchyChanged whenever the set of roots or
 * the loaded flag changes. CreateGameObject and SetLoaded also refresh the active state of the
 * roots concerned, while AdoptRoot and ReleaseRoot only pass ownership in and out.
 */
#include "engine/Scene.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"

namespace dunmere::engine {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() {
    roots_.clear();
    Object::HierarchyChanged();
}

GameObject* Scene::CreateGameObject(std::string objectName) {
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(objectName), this, nullptr));
    GameObject* raw = g.get();
    roots_.push_back(std::move(g));
    Object::HierarchyChanged();
    raw->RefreshActive();
    return raw;
}

// Roots may share a name: for "a/b", a first "a" without a matching child does not end the search,
// and the next "a" is tried.
GameObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != head || r->destroyRequested()) continue;
        if (slash == std::string::npos) return r.get();
        if (GameObject* g = r->FindChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void Scene::SetLoaded(bool loaded) {
    loaded_ = loaded;
    Object::HierarchyChanged();
    // Indexing with a fresh size() keeps the loop valid if a refresh appends roots and the vector
    // reallocates.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshActive();
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    root->SetSceneRecursive(this);
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
    Object::HierarchyChanged();
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    Object::HierarchyChanged();
    return out;
}

}  // namespace dunmere::engine
