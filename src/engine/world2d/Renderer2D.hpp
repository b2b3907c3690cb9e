// Renderer2D is the base of everything the cameras draw in the 2D world (sprites, world texts,
// particles): where it sorts (sorting layer, then order) and how it meets sprite masks.
//
// Draw order of the visible renderers, back to front: sorting groups and loose renderers by
// (sorting layer, sorting order, farther z first, hierarchy order); inside a group the same again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.hpp"
#include "engine/world2d/HierarchySlot.hpp"
#include "engine/world2d/Pose2D.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/World2DComponent.hpp"

namespace dunmere::engine::world2d {

class DrawContext;
class World2D;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// The sorting place shared by renderers and sorting groups.
class Sortable {
public:
    int sortingLayerID = SortingLayers::DefaultId;
    int sortingOrder = 0;  // within the layer; higher draws in front

    const std::string& sortingLayerName() const { return SortingLayers::IdToName(sortingLayerID); }
    void SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayers::NameToId(name); }
};

class Renderer2D : public World2DComponent, public Sortable {
public:
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The world box covered now ({} when nothing is drawn).
    Rect bounds() const {
        Rect r;
        return WorldBounds(Pose2D::Of(transform()), r) ? r : Rect{};
    }
    // The world box covered at a pose, for culling; false when there is nothing to draw.
    virtual bool WorldBounds(const Pose2D& pose, Rect& out) const = 0;
    // Adds this renderer's draw commands; called in draw order for each camera that sees it.
    virtual void Draw(const Pose2D& pose, DrawContext& context) = 0;

private:
    friend class World2D;
    void Enlist(World2D& world, bool add) override;

    HierarchySlot slot_;
    uint64_t serial_ = 0;     // order of enabling, the last tie-break
    uint64_t drawStamp_ = 0;  // World2D's mark while it reorders its list
};

}  // namespace dunmere::engine::world2d
