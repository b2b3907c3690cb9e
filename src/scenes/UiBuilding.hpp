// Helpers the scene builders share to lay out the interface: canvases, panels, labels and buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Camera.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::frame::ui {
class RectFillBar;
}
namespace dunmere::engine::ui {
class ScrollRect;
}

namespace dunmere::scenes {

// The town's popups are drawn on one paper with one ink.
namespace town_palette {
inline constexpr const char* PAPER = "#FFF4DC";
inline constexpr const char* INK = "#4A3520";
inline constexpr const char* SOFT_INK = "#8A6A45";
}  // namespace town_palette

// The interface's one look: vector art under content/sprites/ui/, drawn white so that the colour given
// with it tints it, rasterised at the screen's scale. A piece with a border is sliced there, so that its
// rounded corners, frame and shade keep their size however large the piece is drawn.
struct ArtPiece {
    const char* sprite;
    float border;  // canvas units from each side; 0 draws the piece whole
};
namespace look {
inline constexpr ArtPiece PANEL{"ui/panel.svg", 40};    // a framed panel with a shade under it
inline constexpr ArtPiece BUTTON{"ui/button.svg", 40};  // a raised button: a lit face over a darker lip
inline constexpr ArtPiece PILL{"ui/pill.svg", 30};      // counters and bars
inline constexpr ArtPiece BADGE{"ui/badge.svg", 0};     // round counts and marks
inline constexpr ArtPiece GLOW{"ui/glow.svg", 0};       // a soft light fading at its edge
inline constexpr ArtPiece TILE{"ui/tile.svg", 0};       // an item's tile on the board
}  // namespace look

// Draws `image` as a piece of the look.
engine::ui::Image& UseArt(engine::ui::Image& image, const ArtPiece& piece);
// An image of a piece of the look in a colour.
engine::ui::Image& AddArt(engine::GameObject& g, const std::string& colorHex, const ArtPiece& piece);

// Turns an object (before it has children) into a UI root: a canvas scaled from 1080 x 1920 that is
// drawn through `camera` (none: over everything, in screen pixels) and can be clicked.
engine::ui::Canvas& MakeCanvas(engine::GameObject& g, int sortingOrder, engine::Camera* camera = nullptr);

// A bar that fills from its left edge: the track, and the fill in front of it resized by a RectFillBar (empty
// at first).
frame::ui::RectFillBar& AddFillBar(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                                   engine::Vec2 size, const std::string& trackColour, const std::string& fillColour);
// A UI child placed by anchors; size is the size delta (with stretched anchors, the inset).
engine::GameObject* UiChild(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
// A child that fills its parent.
engine::GameObject* FullScreen(engine::GameObject& parent, const std::string& name);
engine::ui::Image& AddImage(engine::GameObject& g, const std::string& colorHex, const std::string& sprite = "");
engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& text, float fontSize,
                           const std::string& colorHex = "#FFFFFF");
// Makes `area` a vertically scrolling view clipped to its rectangle, with a "Content" child anchored at
// its top (pivot at the top, as wide as the area) for the caller's layout; returns the scroll view.
engine::ui::ScrollRect& AddVerticalScroll(engine::GameObject& area);
// A picture that takes no touches, placed by one anchor point.
engine::ui::Image& AddPicture(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& colorHex, const std::string& sprite = "");
// A bold, centred label in a rectangle of its own, placed by one anchor point; a text too long for the
// rectangle shrinks to fit it.
engine::ui::Text& AddLine(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                          float fontSize, const std::string& colorHex);
// A plate with a centred label that calls onClick; the button's owner is the object itself. The label
// keeps a margin from the plate's edges and shrinks to fit inside it.
engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& colorHex, std::function<void()> onClick);
// The bold label of a button's plate (sized already): it keeps a margin from the plate's edges,
// however long the text, and shrinks to fit inside them.
engine::ui::Text& AddPlateLabel(engine::GameObject& plate, const std::string& text, float fontSize,
                                const std::string& colorHex = "#FFFFFF");

}  // namespace dunmere::scenes
