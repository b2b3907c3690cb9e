// LayoutElement overrides the sizes an object reports to the layout group it is in (negative: no
// override), or takes it out of the layout altogether.
#pragma once

#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    LayoutElement() : UIBehaviour(kLayoutElement) {}
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    float minSize(Axis a) const override { return a == Axis::Horizontal ? minWidth : minHeight; }
    float preferredSize(Axis a) const override { return a == Axis::Horizontal ? preferredWidth : preferredHeight; }
    float flexibleSize(Axis a) const override { return a == Axis::Horizontal ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
};

}  // namespace dunmere::engine::ui
