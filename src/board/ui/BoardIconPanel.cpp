/*
 * Keeps the icon tiles and the order strip fitted to the space around the top part. LateUpdate
 * compares the active icon count and two sizes with those of the last layout and calls Arrange
 * when one differs. Arrange stores these values, then chooses between an enlarged column beside
 * the top part and full-size columns inside it, which also decides where the strip ends.
 */
#include "board/ui/BoardIconPanel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace dunmere::board::ui {

using engine::Vec2;
using engine::ui::RectTransform;

// n tiles take n * tile + (n - 1) * spacing, so one spacing is added to the space before dividing:
// 180 with tiles of 84 and spacing 12 gives 192 / 96 = 2. The 0.001 keeps rounding from losing a
// tile on an exact fit.
int BoardIconPanel::TilesIn(float space, float tile, float spacing) {
    if (tile + spacing <= 0) return 1;
    return std::max(1, int(std::floor((space + spacing + 0.001f) / (tile + spacing))));
}

int BoardIconPanel::ShownIcons() const {
    int count = 0;
    const engine::GameObject& panel = gameObject();
    for (int i = 0; i < panel.childCount(); ++i)
        if (panel.GetChild(i)->activeSelf()) ++count;
    return count;
}

RectTransform* BoardIconPanel::Window() {
    if (!window_.Get())
        if (auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>()) window_ = RectTransform::Of(canvas->gameObject());
    return window_.Get();
}

void BoardIconPanel::LateUpdate() {
    RectTransform* panel = RectTransform::Of(gameObject());
    RectTransform* top = panel ? panel->parentRect() : nullptr;
    RectTransform* window = Window();
    if (!top || !window) return;
    const int shown = ShownIcons();
    const Vec2 topSize = top->size(), windowSize = window->size();
    // shown_ starts at -1, which no count equals, so the first pass that gets here arranges.
    if (shown == shown_ && topSize.x == topSize_.x && topSize.y == topSize_.y && windowSize.x == windowSize_.x &&
        windowSize.y == windowSize_.y)
        return;
    Arrange();
}

void BoardIconPanel::Arrange() {
    RectTransform* panel = RectTransform::Of(gameObject());
    RectTransform* top = panel ? panel->parentRect() : nullptr;
    RectTransform* window = top ? Window() : nullptr;
    engine::ui::GridLayoutGroup* layout = grid.Get();
    if (!window || !layout) return;
    // Stored only past the check above, so without a grid the old values stay and LateUpdate tries
    // again next frame.
    shown_ = ShownIcons();
    topSize_ = top->size();
    windowSize_ = window->size();

    layout->cellSize = tile;
    layout->spacing = {spacing, spacing};
    layout->startCorner = engine::ui::GridLayoutGroup::Corner::UpperRight;
    layout->startAxis = engine::ui::Axis::Vertical;
    layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
    layout->childAlignment = engine::ui::TextAnchor::UpperRight;

    // What the window has beyond the top part's right end is free of the board too (the part is as wide
    // as the board's column of parts).
    const auto corners = window->GetWorldCorners();
    const engine::Vec3 windowLow = top->InverseTransformPoint(corners[0]), windowHigh = top->InverseTransformPoint(corners[2]);
    // The subtracted product is the top part's right end in its own coordinates. Width 1000, pivot
    // 0.5, margin 10 and a window edge at 800 leave 800 - 500 - 20 = 280, so tiles 150 wide get a
    // scale of about 1.87.
    const float side = windowHigh.x - topSize_.x * (1 - top->pivot().x) - 2 * margin;
    const float besideScale = std::min(sideScale, side / tile.x);
    float stripEnd = stripInset;
    if (besideScale >= 1) {
        // From the top part's top down to the screen's bottom, in a column of larger tiles.
        const float height = (topSize_.y * (1 - top->pivot().y) - windowLow.y - margin) / besideScale;
        const int rows = TilesIn(height, tile.y, spacing);
        const int columns = std::max(1, (shown_ + rows - 1) / rows);
        layout->constraintCount = rows;
        panel->SetAnchors({1, 1}, {1, 1});
        panel->SetPivot({0, 1});
        panel->SetSizeDelta({float(columns) * (tile.x + spacing) - spacing, height});
        panel->SetAnchoredPosition({margin, 0});
        panel->transform().localScale = {besideScale, besideScale, 1};
    } else {
        const float height = topSize_.y - 2 * margin;
        const int rows = TilesIn(height, tile.y, spacing);
        // Rounds up: 7 icons in 3 rows need 9 / 3 = 3 columns. No icons give 0 columns, and the
        // strip then keeps stripInset.
        const int columns = (shown_ + rows - 1) / rows;
        const float width = columns > 0 ? float(columns) * (tile.x + spacing) - spacing : 0;
        layout->constraintCount = rows;
        panel->SetAnchors({1, 0}, {1, 1});
        panel->SetPivot({1, 0.5f});
        panel->SetSizeDelta({width, -2 * margin});
        panel->SetAnchoredPosition({-margin, 0});
        // Undoes the enlargement left by an earlier layout beside the board.
        panel->transform().localScale = {1, 1, 1};
        if (columns > 0) stripEnd = width + margin + stripGap;
    }
    if (RectTransform* strip = orderStrip.Get()) {
        const Vec2 end = strip->offsetMax();
        strip->SetOffsetMax({-stripEnd, end.y});
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*strip);
    }
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
}

}  // namespace dunmere::board::ui
