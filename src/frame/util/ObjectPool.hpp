// ObjectPool reuses spawned copies of object templates: a copy that is recycled waits switched off under
// the pool and is handed out again by the next Spawn of its template.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::frame {

// A template is a builder that makes one copy under the given parent (the engine has no prefab files).
// Templates are told apart by identity, so one shared template serves every caller.
struct ObjectTemplate {
    std::string name;
    std::function<engine::GameObject*(engine::GameObject& parent)> build;
};
using ObjectTemplatePtr = std::shared_ptr<const ObjectTemplate>;

class ObjectPool : public Manager<ObjectPool> {
public:
    struct StartupPool {
        int size = 0;
        ObjectTemplatePtr prefab;
    };
    std::vector<StartupPool> startupPools;  // made in order when the pool is created

    // The registered pool; when there is none, an object named "ObjectPool" is made in the persistent
    // scene of the running world. Null without a world.
    static ObjectPool* Get();

    // Nothing when the template is missing or already has a pool; otherwise `size` idle copies.
    void CreatePool(const ObjectTemplatePtr& prefab, int size);
    // The oldest idle copy of the template, or a new one (also for a template without a pool), moved under
    // `parent` at the local position and rotation and switched on. Null when the template makes nothing.
    engine::GameObject* Spawn(const ObjectTemplatePtr& prefab, engine::GameObject* parent, engine::Vec3 position,
                              float rotation = 0);
    template <typename T>
    T* Spawn(const ObjectTemplatePtr& prefab, engine::GameObject* parent, engine::Vec3 position, float rotation = 0) {
        engine::GameObject* copy = Spawn(prefab, parent, position, rotation);
        // The lookup is compiled where a caller names T, so this header needs no GameObject.hpp.
        return copy ? engine::Deferred<T>(*copy).template GetComponent<T>() : nullptr;
    }
    // A spawned copy goes back to its template's queue, switched off; anything else is destroyed.
    void Recycle(engine::GameObject* copy);

    size_t IdleCount(const ObjectTemplatePtr& prefab) const;

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::GameObject* Idle();  // the switched-off holder of idle copies
    engine::GameObject* MakeCopy(const ObjectTemplate& prefab);

    struct Pool {
        ObjectTemplatePtr prefab;
        std::deque<engine::Ref<engine::GameObject>> idle;
    };
    std::unordered_map<const ObjectTemplate*, Pool> pools_;
    std::unordered_map<uint64_t, ObjectTemplatePtr> spawnedObjects_;  // by the copy's instance id
    engine::Ref<engine::GameObject> idle_;
};

}  // namespace dunmere::frame
