/*
 * Checks a remembered hierarchy path against the live tree and orders slots by path, so parents
 * sort before their children.
 */
#include "engine/world2d/HierarchySlot.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace dunmere::engine::world2d {

bool HierarchySlot::StillValid() const {
    if (!pathValid || !owner) return false;
    size_t i = nodes.size();
    for (const GameObject* n = owner; n; n = n->parent()) {
        if (i == 0) return false;
        --i;
        // Stored nodes are only compared as pointers; just the live chain from owner is followed.
        if (nodes[i] != n) return false;
        // The path starts with the scene number, so nodes[i] has its index at path[i + 1].
        const uint32_t index = path[i + 1];
        if (const GameObject* p = n->parent()) {
            if (index >= p->children().size() || p->children()[index].get() != n) return false;
        } else {
            const Scene* s = n->scene();
            if (s != scene || !s || index >= s->rootObjects().size() || s->rootObjects()[index].get() != n) return false;
        }
    }
    return i == 0;
}

bool HierarchySlot::PathLess(const HierarchySlot* a, const HierarchySlot* b) {
    return std::lexicographical_compare(a->path.begin(), a->path.end(), b->path.begin(), b->path.end());
}

}  // namespace dunmere::engine::world2d
