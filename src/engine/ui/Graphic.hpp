// Graphic is the base of everything a canvas draws (Image, Text): a colour, whether the pointer can hit
// it, and the geometry of its RectTransform turned into screen pixels.
#pragma once

#include <cstdint>

#include "engine/Render.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine {
class Camera;
}  // namespace dunmere::engine

namespace dunmere::engine::ui {

class Canvas;

// What the canvas hands a graphic when it draws: how world space maps to the screen, the alpha of the
// canvas groups above it, and the clip of the masks above it (top-left pixels, as DrawCommand has it).
struct GraphicContext {
    const Camera* camera = nullptr;  // null: world space is screen pixels (overlay)
    float alpha = 1;
    bool clipped = false;
    Rect clip;
};

class Graphic : public UIBehaviour {
public:
    Color color = Color::White();
    // Whether the pointer hits this graphic (a hit goes to the nearest handler up the tree).
    bool raycastTarget = true;

    // A second colour multiplied in when drawn: the state colours of buttons and the fade of toggle
    // marks, so that they never overwrite `color`, which belongs to the game.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // The nearest Canvas up the tree.
    Canvas* canvas() const;
    // Whether a screen point (pixels, origin bottom-left) falls inside the rectangle, seen through
    // `eventCamera` (null for overlay canvases).
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;
    // Appends this graphic's draw commands.
    virtual void Populate(DrawList& out, const GraphicContext& ctx) = 0;
    // Changes when content that affects the preferred size changes (text, font size, sprite).
    virtual uint64_t ContentHash() const { return 0; }

    // Asks for the layout this graphic sits in to be rebuilt before the next draw.
    void SetLayoutDirty();

protected:
    Graphic() : UIBehaviour(kGraphic) {}
    // Places the rectangle on the screen: dst, rotation, pivot, flips, colour with tint and alpha,
    // clip. Returns the screen pixels per unit of the rectangle's local space (for font sizes).
    float FillQuad(DrawCommand& cmd, const GraphicContext& ctx) const;

private:
    Color tint_ = Color::White();
};

}  // namespace dunmere::engine::ui
