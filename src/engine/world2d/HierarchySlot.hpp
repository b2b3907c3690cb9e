// HierarchySlot remembers where an object sits in the scene tree (its path of sibling indices) and the
// sorting groups around it, so that ordering by hierarchy costs a cheap check per frame instead of a
// search; World2D rebuilds a slot only when its object, or an ancestor, has moved.
#pragma once

#include <cstdint>
#include <vector>

namespace dunmere::engine {
class GameObject;
class Scene;
}  // namespace dunmere::engine

namespace dunmere::engine::world2d {

class SortingGroup;

struct HierarchySlot {
    const GameObject* owner = nullptr;
    const Scene* scene = nullptr;
    std::vector<uint32_t> path;            // scene number, root index, then child indices down to owner
    std::vector<const GameObject*> nodes;  // root .. owner
    std::vector<SortingGroup*> groups;     // enclosing sorting groups, outermost first
    uint64_t groupsVersion = 0;            // of World2D's group set when groups was gathered
    uint64_t checkedHierarchy = 0;         // Object::hierarchyVersion() when path was last found valid
    uint32_t rank = 0;                     // position in hierarchy order among all slots
    int registryIndex = -1;
    bool pathValid = false;

    // Whether path still describes where owner sits (walks up from owner; never touches a node that
    // may have died).
    bool StillValid() const;
    static bool PathLess(const HierarchySlot* a, const HierarchySlot* b);
};

}  // namespace dunmere::engine::world2d
