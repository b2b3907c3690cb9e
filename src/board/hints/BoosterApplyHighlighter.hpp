// BoosterApplyHighlighter dims the board while a booster is dragged and lifts above the dimming the
// items the booster can act on; the end of the drag puts every item back. Items are held by handles, so
// one that leaves the board during the drag (an automatic source's turn, a timer) is skipped.
#pragma once

#include <vector>

#include "board/BaseItem.hpp"
#include "engine/motion/Tween.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::board {
class IBooster;
}

namespace dunmere::board::hints {

class BoosterApplyHighlighter : public frame::Manager<BoosterApplyHighlighter> {
public:
    inline static constexpr float DIM_ALPHA = 0.68f;
    inline static constexpr float DIM_IN_SECONDS = 0.5f;
    inline static constexpr float DIM_OUT_SECONDS = 0.3f;
    // Within the items' sorting layer: the dimming over resting items, lifted items over the dimming.
    inline static constexpr int DIM_ORDER = 1000;
    inline static constexpr int LIFTED_ORDER = 1001;

    // --- Scene data ---
    // The full-board dimming sprite; switched off while nothing is highlighted.
    engine::Ref<engine::world2d::SpriteRenderer> spriteRenderer;

    void ApplyBoosterHighlighter(IBooster& booster);
    void RemoveBoosterHighlighter();
    const std::vector<engine::Ref<BaseItem>>& highlightedItems() const { return highlightedItems_; }
    // Whether the item is drawn above the dimming.
    static bool IsLifted(const BaseItem& item);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Fade(float from, float to, float seconds, bool switchOff);

    std::vector<engine::Ref<BaseItem>> highlightedItems_;
    engine::motion::Tween fade_;
};

}  // namespace dunmere::board::hints
