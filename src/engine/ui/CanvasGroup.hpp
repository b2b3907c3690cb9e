// CanvasGroup fades, locks and lets clicks pass through a whole UI subtree at once (views fade in with
// it, popups lock their buttons while they animate).
#pragma once

#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() : UIBehaviour(kCanvasGroup) {}
    float alpha = 1;              // multiplies the alpha of everything below
    bool interactable = true;     // false: selectables below ignore input
    bool blocksRaycasts = true;   // false: nothing below is hit, the pointer goes to what lies behind
    bool ignoreParentGroups = false;  // this group starts a new chain

    // The product of the alphas of the groups from `go` up (to the first that ignores its parents).
    static float AlphaOf(const GameObject& go);
    static bool InteractableAt(const GameObject& go);
    static bool BlocksRaycastsAt(const GameObject& go);
};

}  // namespace dunmere::engine::ui
