// ILayoutElement is what layout groups and size fitters ask of an object's components: the minimum,
// preferred and flexible size along each axis. A negative value means "no opinion". Among the
// components of one object the highest layoutPriority that has an opinion wins; the largest value
// among those of that priority is taken (see LayoutUtility).
#pragma once

#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, for each axis in turn (horizontal, then vertical), before the sizes are read.
    virtual void CalculateLayoutInput(Axis) {}
    virtual float minSize(Axis) const { return -1; }
    virtual float preferredSize(Axis) const { return -1; }
    virtual float flexibleSize(Axis) const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

struct LayoutUtility {
    static float GetMinSize(RectTransform& rect, Axis axis);
    // At least the minimum size.
    static float GetPreferredSize(RectTransform& rect, Axis axis);
    static float GetFlexibleSize(RectTransform& rect, Axis axis);
};

}  // namespace dunmere::engine::ui
