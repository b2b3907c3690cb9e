// SortingGroup makes its object's subtree sort as one unit at the group's sorting layer and order
// (a dragged item with its badges and effects stays in one piece above the board); the renderers
// inside sort among themselves as usual, and groups nest.
#pragma once

#include "engine/world2d/HierarchySlot.hpp"
#include "engine/world2d/Renderer2D.hpp"

namespace dunmere::engine::world2d {

class SortingGroup : public World2DComponent, public Sortable {
private:
    friend class World2D;
    void Enlist(World2D& world, bool add) override;

    HierarchySlot slot_;
    float z_ = 0;  // world z, refreshed before each sort
};

}  // namespace dunmere::engine::world2d
