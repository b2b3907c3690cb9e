/*
 * Hands out copies of templates and takes them back, keeping a first-in, first-out queue of idle
 * copies for each template. Spawn notes each copy's instance id with its template, and Recycle
 * needs that note to find the right queue. Idle copies sit under one switched-off child of the
 * pool.
 */
#include "frame/util/ObjectPool.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace dunmere::frame {

ObjectPool* ObjectPool::Get() {
    if (ObjectPool* live = Instance()) return live;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return &world->PersistentScene().CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
}

void ObjectPool::OnManagerAwake() {
    for (const StartupPool& p : startupPools) CreatePool(p.prefab, p.size);
}

engine::GameObject* ObjectPool::Idle() {
    if (engine::GameObject* g = idle_.Get()) return g;
    engine::GameObject* g = gameObject().CreateChild("Idle");
    // The holder is switched off before it is returned, so a copy is already inactive while it is
    // being built under it.
    g->SetActive(false);  // copies made or kept here stay switched off
    idle_ = g;
    return g;
}

engine::GameObject* ObjectPool::MakeCopy(const ObjectTemplate& prefab) {
    if (!prefab.build) return nullptr;
    engine::GameObject* copy = prefab.build(*Idle());
    if (!copy) spdlog::error("object pool: the template '{}' made nothing", prefab.name);
    return copy;
}

void ObjectPool::CreatePool(const ObjectTemplatePtr& prefab, int size) {
    if (!prefab || pools_.count(prefab.get())) return;
    Pool& pool = pools_[prefab.get()];
    // The map key is a bare address; holding the shared pointer here keeps the template alive, so
    // the address cannot pass to another template.
    pool.prefab = prefab;
    for (int i = 0; i < size; ++i)
        if (engine::GameObject* copy = MakeCopy(*prefab)) pool.idle.emplace_back(copy);
}

engine::GameObject* ObjectPool::Spawn(const ObjectTemplatePtr& prefab, engine::GameObject* parent,
                                      engine::Vec3 position, float rotation) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = nullptr;
    if (auto it = pools_.find(prefab.get()); it != pools_.end()) {
        auto& idle = it->second.idle;
        while (!copy && !idle.empty()) {  // a copy destroyed while idle is passed over
            copy = idle.front().Get();
            idle.pop_front();
        }
    }
    if (!copy) copy = MakeCopy(*prefab);
    if (!copy) return nullptr;
    // Parent and placement are set before the copy is switched on, so it becomes active already in
    // place.
    copy->SetParent(parent);
    copy->transform().localPosition = position;
    copy->transform().localRotation = rotation;
    copy->SetActive(true);
    spawnedObjects_[copy->InstanceId()] = prefab;
    return copy;
}

void ObjectPool::Recycle(engine::GameObject* copy) {
    if (!copy) return;
    auto it = spawnedObjects_.find(copy->InstanceId());
    // Recycling removes the note, so a second Recycle of the same copy ends here and destroys it;
    // Spawn later skips its dead queue entry.
    if (it == spawnedObjects_.end()) {
        copy->Destroy();
        return;
    }
    ObjectTemplatePtr prefab = std::move(it->second);
    spawnedObjects_.erase(it);
    Pool& pool = pools_[prefab.get()];
    // A template that was spawned without CreatePool gets its pool here, on the first return.
    if (!pool.prefab) pool.prefab = prefab;
    copy->SetActive(false);
    copy->SetParent(Idle());
    pool.idle.emplace_back(copy);
}

size_t ObjectPool::IdleCount(const ObjectTemplatePtr& prefab) const {
    auto it = prefab ? pools_.find(prefab.get()) : pools_.end();
    if (it == pools_.end()) return 0;
    size_t n = 0;
    for (auto& ref : it->second.idle)
        if (ref) ++n;
    return n;
}

}  // namespace dunmere::frame
