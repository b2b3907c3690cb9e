// The render contract between what is drawn (2D world and UI) and the back end that draws it.
//
// Every frame the engine gathers a DrawList in painter's order (first command at the back): the
// cameras' sprites first, then the canvases in their sort order. A back end turns the list into
// pixels (SDL) or keeps it for inspection (headless). Coordinates are screen pixels, origin at the
// top-left, y down (the back ends' convention; the world's y-up is converted when the list is built).
#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::engine {

enum class DrawKind { Sprite, Text };
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    // Sprite: a sprite name ("emoji:🍎" from the emoji font, "name.svg" vector art under content/sprites/,
    // otherwise a PNG under content/sprites/, or "" for a plain white quad tinted by color).
    std::string sprite;
    Rect dst;              // destination before rotation, pixels, top-left origin
    float rotation = 0;    // degrees clockwise on screen, about the pivot
    Vec2 pivot{0.5f, 0.5f};  // 0..1 within dst
    Color color = Color::White();
    bool flipX = false, flipY = false;
    ImageType imageType = ImageType::Simple;
    float sliceBorder[4] = {0, 0, 0, 0};  // left, bottom, right, top in source pixels, canvas units for vector art
    float sliceScale = 0;  // vector art: screen pixels per unit of its border where drawn (0: the art scale)
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;                 // filled images, 0..1
    int fillOrigin = 0;
    bool preserveAspect = false;
    // Text: rich-text tags <color=#RRGGBB> and <size=N> are parsed by the back end.
    std::string text;
    float fontSize = 32;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Clipping by masks: pixels outside clip are not drawn.
    bool clipped = false;
    Rect clip;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    // Screen pixels per canvas unit, at which vector art (".svg" sprites) is rasterised: the largest scale
    // of the frame's root canvases, which changes only with the window's size; 0 when no canvas draws.
    float artScale = 0;
    void Clear() {
        commands.clear();
        artScale = 0;
    }
    // Equal lists draw the same picture (a window that drew one need not draw the other).
    bool operator==(const DrawList&) const = default;
};

// Anything that contributes to the frame's DrawList (a camera's world, a canvas). Lower order draws first.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual int drawOrder() const = 0;
    // Once a frame, before any source collects: the last chance to move things (layouts are rebuilt
    // here), since nothing moves while the list is gathered.
    virtual void Prepare() {}
    virtual void Collect(DrawList& out) = 0;
};

// Registry of draw sources; the back end asks it for the frame's list.
class Renderer {
public:
    static void AddSource(DrawSource* s);
    static void RemoveSource(DrawSource* s);
    // Builds the list for this frame: every source prepares, then they collect sorted by drawOrder
    // (stable), with the objects' world poses kept for the whole gathering.
    static void BuildFrame(DrawList& out);
};

}  // namespace dunmere::engine
