// Scene is a named set of root objects, built by a registered builder function and loaded additively.
// Objects of a scene that is not loaded yet are inactive in the hierarchy; loading activates them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dunmere::engine {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    World& world() const { return *world_; }

    // Creates a root object (active; with a plain Transform).
    GameObject* CreateGameObject(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
    // Finds a root by name, or a descendant by a "root/child/..." path; inactive objects included.
    GameObject* Find(const std::string& path) const;

private:
    friend class World;
    friend class GameObject;
    void SetLoaded(bool loaded);
    void AdoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);

    World* world_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace dunmere::engine
