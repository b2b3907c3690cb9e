// Renderer2D is the base of everything the cameras draw in the 2D world (sprites, world texts,
// particles): where it sorts (sorting layer, then order) and how it meets sprite masks.
//
// Draw order of the visible renderers, back to front: sorting groups and loose renderers by
// (sorting layer, sorting order, farther z first, hierarchy order); inside a group the same again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Render.hpp"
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
    // Adds this renderer's draw commands; called in draw order for each camera that sees it, unless the
    // commands it added last still stand (see LookChanged).
    virtual void Draw(const Pose2D& pose, DrawContext& context) = 0;

protected:
    enum class LookChange { Same, Changed, EveryFrame };
    // Asked once a frame per camera before drawing: whether what Draw reads besides the pose differs from
    // what it read at the last ask (game code writes the fields directly, so a renderer compares them with
    // the ones it kept). A renderer that answers Same adds the commands it added last while its pose, its
    // view and its masks stay as they were; the default, EveryFrame, is for renderers that move by
    // themselves (particles), whose commands are not worth keeping.
    virtual LookChange LookChanged() { return LookChange::EveryFrame; }

private:
    friend class World2D;
    void Enlist(World2D& world, bool add) override;

    // What this renderer showed through one camera's view, kept while nothing it came from changes.
    struct Kept {
        uint64_t view = 0;  // the view's stamp (World2D), 0: nothing kept
        Pose2D pose;
        bool inView = false;
        bool keeps = false;  // the look can be kept (LookChanged does not answer EveryFrame)
        bool drawn = false;  // commands holds what Draw added under clip mode `mode` and `clip`
        uint8_t mode = 0;
        Rect clip;
        std::vector<DrawCommand> commands;
    };

    Kept kept_;
    HierarchySlot slot_;
    uint64_t serial_ = 0;     // order of enabling, the last tie-break
    uint64_t drawStamp_ = 0;  // World2D's mark while it reorders its list
};

}  // namespace dunmere::engine::world2d
