// ContentSizeFitter sizes its own rectangle to what its content asks for (a text's measured size, a
// layout group's total), keeping its anchors: a list that grows with its items.
#pragma once

#include "engine/ui/LayoutController.hpp"

namespace dunmere::engine::ui {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(Axis axis) override;
    bool isSelfController() const override { return true; }

protected:
    uint64_t Signature() override;
};

}  // namespace dunmere::engine::ui
