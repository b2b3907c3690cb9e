// LayoutRebuilder runs the layout pass: for the horizontal axis and then the vertical one, it first asks
// every layout element for its sizes (children first), then lets the controllers place and size their
// children (parents first). Marked layouts are rebuilt before the next draw; ForceRebuildLayoutImmediate
// does it at once, for code that reads the result in the same frame.
#pragma once

#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {

class LayoutRebuilder {
public:
    // Rebuilds the layout of `root`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Asks for the layout that `rect` takes part in to be rebuilt before the next draw: the outermost
    // of the unbroken chain of layout groups above it.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every marked layout (the canvases call it before drawing and hit testing).
    static void RebuildPending();
};

}  // namespace dunmere::engine::ui
