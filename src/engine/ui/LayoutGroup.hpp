// Layout groups place their active children (those not marked ignoreLayout) in a row, a column or a
// grid, inside the group's rectangle less its padding, aligned by childAlignment. Children are anchored
// to the group's top-left corner while they are laid out. A group reports the size its children need,
// so groups nest and a ContentSizeFitter can size a list to its content.
//
//   auto& row = panel->AddComponent<ui::HorizontalLayoutGroup>();
//   row.spacing = 20;
//   row.childControlWidth = false;   // keep each child's own width
//   row.childAlignment = ui::TextAnchor::MiddleCenter;
#pragma once

#include <vector>

#include "engine/Render.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/LayoutController.hpp"

namespace dunmere::engine::ui {

using TextAnchor = TextAlign;  // the same nine positions, used for child alignment

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minSize(Axis a) const override { return totalMin_[int(a)]; }
    float preferredSize(Axis a) const override { return totalPreferred_[int(a)]; }
    float flexibleSize(Axis a) const override { return totalFlexible_[int(a)]; }

protected:
    // The children that take part: active, with a RectTransform, not ignoring layout.
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInput(Axis a, float min, float preferred, float flexible);
    float AlignmentOnAxis(Axis a) const;
    // Where content `requiredSpace` long (padding not included) starts, from the left or the top.
    float StartOffset(Axis a, float requiredSpace);
    // Places a child `pos` from the group's left or top edge; with a size, resizes it too.
    static void SetChildAlongAxis(RectTransform& child, Axis a, float pos);
    static void SetChildAlongAxis(RectTransform& child, Axis a, float pos, float size);
    uint64_t Signature() override;
    // Settings of the derived group, mixed into the signature.
    virtual void AddSettings(SignatureHash& h) const = 0;

    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

// The shared logic of rows and columns.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = true, childControlHeight = true;

    void CalculateLayoutInput(Axis a) override;
    void SetLayout(Axis a) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void AddSettings(SignatureHash& h) const override;

private:
    void ChildSizes(RectTransform& child, Axis a, float& min, float& preferred, float& flexible) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// A grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(Axis a) override;
    void SetLayout(Axis a) override;

protected:
    void AddSettings(SignatureHash& h) const override;
};

}  // namespace dunmere::engine::ui
