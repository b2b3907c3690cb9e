// ScrollMoreCue shows a marker at the end of a horizontal scroll view while its content runs on past
// the viewport's right edge, so the player sees that the list scrolls (a card half under a neighbour
// gives no such hint); the marker hides once the list's end is in sight.
#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::frame::ui {

class ScrollMoreCue : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::RectTransform> viewport;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::GameObject> cue;

    // True when the content reaches farther right than the viewport (by more than a pixel's worth).
    bool MoreToTheRight();

protected:
    // Once a frame after the scroll and the layouts moved the content: two rectangles compared, and
    // the marker switched only when the answer changes.
    void LateUpdate() override;
    bool WantsUpdate() const override { return false; }
    bool WantsLateUpdate() const override { return true; }
};

}  // namespace dunmere::frame::ui
