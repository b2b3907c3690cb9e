#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace dunmere::engine::ui {
namespace {
// Clamp that tolerates min > max (min wins), as layout sizes may cross.
float ClampSize(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
int A(Axis a) { return int(a); }
}  // namespace

// --- LayoutGroup ----------------------------------------------------------------------------------

namespace {
// Calls visit for each child that takes part in a layout, without gathering them: the signature walks
// them every frame.
template <typename F> void ForEachRectChild(const GameObject& group, F&& visit) {
    for (const auto& child : group.children()) {
        if (!child->activeInHierarchy() || !child->Alive()) continue;
        RectTransform* rt = RectTransform::Of(*child);
        if (!rt) continue;
        bool ignore = false;
        for (const auto& c : child->components()) {
            const UIBehaviour* u = UIBehaviour::From(c.get());
            if (u && (u->uiRoles() & UIBehaviour::kLayoutElement) && u->Alive() && u->enabled())
                ignore = ignore || static_cast<const LayoutElement*>(u)->ignoreLayout;
        }
        if (!ignore) visit(*rt);
    }
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    ForEachRectChild(gameObject(), [&](RectTransform& rt) { out.push_back(&rt); });
    return out;
}

void LayoutGroup::SetLayoutInput(Axis a, float min, float preferred, float flexible) {
    totalMin_[A(a)] = min;
    totalPreferred_[A(a)] = preferred;
    totalFlexible_[A(a)] = flexible;
}

float LayoutGroup::AlignmentOnAxis(Axis a) const {
    const int i = int(childAlignment);
    return a == Axis::Horizontal ? float(i % 3) * 0.5f : float(i / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis a, float requiredSpace) {
    const bool h = a == Axis::Horizontal;
    const float required = requiredSpace + (h ? padding.horizontal() : padding.vertical());
    const float available = RectTransform::Get(rectTransform()->size(), a);
    return (h ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis a, float pos) {
    SetChildAlongAxis(child, a, pos, RectTransform::Get(child.size(), a));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis a, float pos, float size) {
    // Anchored to the top-left corner: x grows right, y grows down from the top edge.
    const Vec2 before = child.size();
    Vec2 delta = child.sizeDelta();
    if (!(child.anchorMin() == Vec2{0, 1}) || !(child.anchorMax() == Vec2{0, 1})) delta = before;
    RectTransform::Set(delta, a, size);
    Vec2 anchored = child.anchoredPosition();
    const float p = RectTransform::Get(child.pivot(), a);
    RectTransform::Set(anchored, a, a == Axis::Horizontal ? pos + size * p : -pos - size * (1 - p));
    child.SetPlacement({0, 1}, {0, 1}, anchored, delta);
}

uint64_t LayoutGroup::Signature() {
    SignatureHash h;
    h.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom).Add(uint64_t(childAlignment));
    if (RectTransform* rt = rectTransform()) h.Add(rt->size());
    AddSettings(h);
    ForEachRectChild(gameObject(), [&](RectTransform& c) { h.AddChild(c); });
    return h.h;
}

// --- Rows and columns -----------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::AddSettings(SignatureHash& h) const {
    h.Add(spacing).Add(uint64_t(childForceExpandWidth) | uint64_t(childForceExpandHeight) << 1 |
                       uint64_t(childControlWidth) << 2 | uint64_t(childControlHeight) << 3 | uint64_t(vertical_) << 4);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, Axis a, float& min, float& preferred,
                                                 float& flexible) const {
    const bool control = a == Axis::Horizontal ? childControlWidth : childControlHeight;
    const bool expand = a == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = preferred = RectTransform::Get(child.size(), a);
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, a);
        preferred = LayoutUtility::GetPreferredSize(child, a);
        flexible = LayoutUtility::GetFlexibleSize(child, a);
    }
    if (expand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis a) {
    const float pad = a == Axis::Horizontal ? padding.horizontal() : padding.vertical();
    const bool across = vertical_ != (a == Axis::Vertical);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const auto children = RectChildren();
    for (RectTransform* c : children) {
        float min, preferred, flexible;
        ChildSizes(*c, a, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInput(a, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis a) {
    const float size = RectTransform::Get(rectTransform()->size(), a);
    const bool control = a == Axis::Horizontal ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(a);
    const bool across = vertical_ != (a == Axis::Vertical);
    const float pad = a == Axis::Horizontal ? padding.horizontal() : padding.vertical();
    const auto children = RectChildren();
    if (across) {
        const float inner = size - pad;
        for (RectTransform* c : children) {
            float min, preferred, flexible;
            ChildSizes(*c, a, min, preferred, flexible);
            const float required = ClampSize(inner, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(a, required);
            if (control) {
                SetChildAlongAxis(*c, a, start, required);
            } else {
                const float inCell = (required - RectTransform::Get(c->size(), a)) * alignment;
                SetChildAlongAxis(*c, a, start + inCell);
            }
        }
        return;
    }
    float pos = a == Axis::Horizontal ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - preferredSize(a);
    if (surplus > 0) {
        if (flexibleSize(a) == 0)
            pos = StartOffset(a, preferredSize(a) - pad);
        else if (flexibleSize(a) > 0)
            flexibleMultiplier = surplus / flexibleSize(a);
    }
    float minMaxLerp = 0;
    if (minSize(a) != preferredSize(a)) minMaxLerp = Clamp01((size - minSize(a)) / (preferredSize(a) - minSize(a)));
    for (RectTransform* c : children) {
        float min, preferred, flexible;
        ChildSizes(*c, a, min, preferred, flexible);
        const float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*c, a, pos, childSize);
        } else {
            const float inCell = (childSize - RectTransform::Get(c->size(), a)) * alignment;
            SetChildAlongAxis(*c, a, pos + inCell);
        }
        pos += childSize + spacing;
    }
}

// --- Grid -----------------------------------------------------------------------------------------

void GridLayoutGroup::AddSettings(SignatureHash& h) const {
    h.Add(cellSize).Add(spacing).Add(uint64_t(startCorner) | uint64_t(startAxis) << 2 | uint64_t(constraint) << 4)
        .Add(uint64_t(constraintCount));
}

void GridLayoutGroup::CalculateLayoutInput(Axis a) {
    const int count = int(RectChildren().size());
    const int fixedCount = std::max(1, constraintCount);
    if (a == Axis::Horizontal) {
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixedCount;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = (count + fixedCount - 1) / fixedCount;
        } else {
            minColumns = 1;
            preferredColumns = int(std::ceil(std::sqrt(float(count))));
        }
        SetLayoutInput(a, padding.horizontal() + (cellSize.x + spacing.x) * float(minColumns) - spacing.x,
                       padding.horizontal() + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x, -1);
        return;
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = (count + fixedCount - 1) / fixedCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixedCount;
    } else {
        const float width = rectTransform()->size().x;
        const int columns =
            std::max(1, int(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = (count + columns - 1) / columns;
    }
    const float minSpace = padding.vertical() + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
    SetLayoutInput(a, minSpace, minSpace, -1);
}

void GridLayoutGroup::SetLayout(Axis a) {
    const auto children = RectChildren();
    const int count = int(children.size());
    if (a == Axis::Horizontal) {
        // Sizes first; positions on both axes come with the vertical pass, when the width is known.
        for (RectTransform* c : children) SetChildAlongAxis(*c, Axis::Horizontal, 0, cellSize.x);
        return;
    }
    const Vec2 size = rectTransform()->size();
    const int fixedCount = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    auto fit = [](float space, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, int(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixedCount;
        if (count > cellsX) cellsY = (count + cellsX - 1) / cellsX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixedCount;
        if (count > cellsY) cellsX = (count + cellsY - 1) / cellsY;
    } else {
        cellsX = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
    const int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, (count + perMainAxis - 1) / perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, (count + perMainAxis - 1) / perMainAxis));
    }
    const Vec2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                        float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
    const Vec2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[size_t(i)], Axis::Horizontal, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(*children[size_t(i)], Axis::Vertical, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

// --- ContentSizeFitter ----------------------------------------------------------------------------

void ContentSizeFitter::SetLayout(Axis axis) {
    const FitMode fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

uint64_t ContentSizeFitter::Signature() {
    SignatureHash h;
    h.Add(uint64_t(horizontalFit) | uint64_t(verticalFit) << 2);
    if (RectTransform* rt = rectTransform()) h.AddChild(*rt);
    return h.h;
}

}  // namespace dunmere::engine::ui
