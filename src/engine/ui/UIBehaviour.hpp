// UIBehaviour is the base of the UI toolkit's components: it names the roles a component plays, so the
// canvas walks its tree with one type test per component.
#pragma once

#include <cstdint>

#include "engine/Component.hpp"

namespace dunmere::engine::ui {

class RectTransform;

class UIBehaviour : public Component {
public:
    enum Role : uint32_t {
        kGraphic = 1,
        kCanvasGroup = 2,
        kClip = 4,  // Mask and RectMask2D
        kCanvas = 8,
        kLayoutController = 16,  // layout groups and size fitters
        kSelectable = 32,
    };
    uint32_t uiRoles() const { return roles_; }
    // The object's RectTransform (null when the object has a plain Transform).
    RectTransform* rectTransform() const;

protected:
    explicit UIBehaviour(uint32_t roles = 0) : roles_(roles) {}
    bool WantsUpdate() const override { return false; }

private:
    uint32_t roles_;
};

}  // namespace dunmere::engine::ui
