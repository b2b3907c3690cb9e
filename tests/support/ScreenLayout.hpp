// What the layout tests ask of a screen: where a widget is drawn in the window, and whether everything
// drawn under an object lies inside the window.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::support {

// The window shapes every screen is laid out for: portrait phones from 9:16 to 9:21, a tablet, and
// landscape windows.
struct WindowShape {
    const char* name;
    int width, height;
};
inline constexpr WindowShape WINDOW_SHAPES[] = {
    {"Phone9x16", 540, 960},    {"Phone9x20", 432, 960},      {"Phone4x9", 400, 900},
    {"Phone9x20Wide", 540, 1200}, {"Phone6x13", 600, 1300},   {"Phone9x21", 1080, 2520},
    {"TallPhone", 1080, 2400},  {"Tablet3x4", 768, 1024},     {"Landscape16x9", 960, 540},
    {"Landscape4x3", 800, 600}, {"Desktop16x9", 1280, 720},
};

// The window rectangle (pixels, origin bottom-left) a UI widget covers, through its canvas's camera.
engine::Rect ScreenRectOf(const engine::GameObject& widget);

// The path (names from `root` down) of every active, visible graphic under `root` whose drawn
// rectangle leaves the window by more than a pixel; what a mask clips away is not drawn and not
// counted.
std::vector<std::string> GraphicsOutsideTheWindow(const engine::GameObject& root);

// The path of every active text under `root` that runs out of its rectangle at the size it is drawn
// at, and of every button label that comes nearer than `margin` canvas units to its plate's sides.
std::vector<std::string> LabelsThatDoNotFit(const engine::GameObject& root, float margin = 8);

}  // namespace dunmere::support
