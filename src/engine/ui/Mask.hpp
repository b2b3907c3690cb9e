// Masks clip what is drawn below them to their rectangle: Mask uses the object's graphic (which may be
// hidden with showMaskGraphic), RectMask2D needs none. Clipped parts are not hit by the pointer either,
// so items scrolled out of a list cannot be clicked.
#pragma once

#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class Mask : public UIBehaviour {
public:
    Mask() : UIBehaviour(kClip | kMask) {}
    bool showMaskGraphic = true;
};

class RectMask2D : public UIBehaviour {
public:
    RectMask2D() : UIBehaviour(kClip) {}
};

}  // namespace dunmere::engine::ui
