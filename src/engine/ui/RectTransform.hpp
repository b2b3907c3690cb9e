// RectTransform is the Transform of a UI object: a rectangle placed by anchors in its parent's rectangle,
// a pivot, an anchored position and a size delta, kept consistent with the plain Transform's position.
//
// The rectangle's local space has its origin at the pivot (so localPosition is where the pivot sits in
// the parent's local space). Anchors are fractions of the parent's rectangle; where the two anchors
// differ the rectangle stretches with the parent. Changing a rectangle moves and resizes the rectangles
// anchored to it at once, so positions read back right away are always current.
//
//   GameObject* go = ui::CreateUIObject(panel, "Play");
//   auto& rt = *ui::RectTransform::Of(*go);
//   rt.SetAnchors({0.5f, 0}, {0.5f, 0});       // bottom centre of the parent
//   rt.SetAnchoredPosition({0, 120});
//   rt.SetSizeDelta({400, 140});
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Transform.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine {
class GameObject;
class Scene;
}

namespace dunmere::engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform();
    ~RectTransform() override;

    // The RectTransform of an object, or null when it has a plain Transform.
    static RectTransform* Of(const GameObject& go);
    // The parent's RectTransform, or null at the top of a UI tree.
    RectTransform* parentRect() const;

    // --- Placement in the parent ---------------------------------------------------------------
    Vec2 anchorMin() { return anchorMin_; }
    Vec2 anchorMax() { return anchorMax_; }
    Vec2 pivot() { return pivot_; }
    Vec2 sizeDelta() { return sizeDelta_; }
    // The pivot's position relative to the anchors' reference point.
    Vec2 anchoredPosition();
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vec2 offsetMin();
    Vec2 offsetMax();
    // Setters keep the anchored position (or, for offsets, the other corner) where it is.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);  // moves the rectangle, keeps the anchored position
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Fills the parent: anchors 0..1 and zero offsets.
    void Stretch();

    // --- The rectangle -------------------------------------------------------------------------
    // In local space (origin at the pivot, before scale and rotation).
    Rect rect();
    Vec2 size() {
        Rect r = rect();
        return {r.width, r.height};
    }
    // Makes the rectangle `size` long on the axis without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Places the rectangle `inset` from an edge of the parent and `size` long, anchored to that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetWorldCorners();
    // Axis-aligned bounds in world space (rotation included).
    Rect worldRect();

    // One component of a vector by axis, as layout code reads it.
    static float Get(Vec2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
    static void Set(Vec2& v, Axis a, float value) { (a == Axis::Horizontal ? v.x : v.y) = value; }

private:
    friend class LayoutRebuilder;
    friend class LayoutGroup;
    Vec2 ParentSize();
    Vec2 ComputeSize();
    Rect ParentRect();
    Vec2 ComputeReference();
    // Binds the stored reference point to the current parent (see the .cpp for the rules).
    void Sync();
    // The parent's rectangle changed: move with it, and pass it on if this rectangle stretches.
    void ParentRectChanged();
    // This rectangle's size or pivot changed: tell the rectangles anchored to it.
    void Changed();
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    Vec2 reference_{};  // the anchors' reference point in the parent's local space when last bound
    Vec2 size_{100, 100};  // the rectangle's size, kept current with the parent's like reference_
    uint64_t boundParent_ = kUnbound;
    static constexpr uint64_t kUnbound = ~uint64_t(0);
};

// Creates an object that carries a RectTransform: a child of `parent` (anchored at its centre, anchored
// position zero) or a root of `scene`.
GameObject* CreateUIObject(GameObject* parent, std::string name);
GameObject* CreateUIObject(Scene& scene, std::string name);

}  // namespace dunmere::engine::ui
