/*
 * Adds the group to the World2D or removes it, as the flag says.
 */
#include "engine/world2d/SortingGroup.hpp"

#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d {

void SortingGroup::Enlist(World2D& world, bool add) {
    if (add)
        world.Add(*this);
    else
        world.Remove(*this);
}

}  // namespace dunmere::engine::world2d
