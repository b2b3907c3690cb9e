// BoardIconPanel arranges the board screen's icons (the gift box, the daily tasks, the offers and the
// live events' icons) so that all of them fit without covering the board: equal tiles in columns from
// the top part's right end, as many rows as the part's height holds, with the order strip narrowed to
// the columns in use; where the window leaves room beside the board (landscape), the tiles stand in a
// column there instead, drawn larger.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::board::ui {

class BoardIconPanel : public engine::Component {
public:
    // --- Scene data ---
    // The size (canvas units) every icon of the panel is built to.
    static constexpr engine::Vec2 TILE_SIZE{150, 84};
    // Every icon is laid out as one tile of the grid.
    engine::Vec2 tile = TILE_SIZE;
    float spacing = 12;
    // Kept free between the tiles and the top part's edges (or the window's, beside the board).
    float margin = 10;
    // Between the order strip's end and the first column of tiles.
    float stripGap = 6;
    // The strip's inset from the top part's left end, mirrored on its right when no tile is beside it.
    float stripInset = 20;
    // The largest scale of the tiles beside the board.
    float sideScale = 2;
    engine::Ref<engine::ui::GridLayoutGroup> grid;   // on this object
    engine::Ref<engine::ui::RectTransform> orderStrip;

    // Places the panel, its tiles and the strip's end for the icons shown now and the space around
    // the top part.
    void Arrange();

    // Tiles that fit in `space` along one axis, at least one.
    static int TilesIn(float space, float tile, float spacing);

protected:
    // Every frame, after the icons have come and gone: arranges again when the number shown or the
    // top part's or the screen's size has changed.
    void LateUpdate() override;
    bool WantsLateUpdate() const override { return true; }

private:
    int ShownIcons() const;
    // The canvas's rectangle, which covers the window; found once.
    engine::ui::RectTransform* Window();

    engine::Ref<engine::ui::RectTransform> window_;
    int shown_ = -1;
    engine::Vec2 topSize_{0, 0}, windowSize_{0, 0};
};

}  // namespace dunmere::board::ui
