#include "engine/ui/CanvasGroup.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::engine::ui {
namespace {
// Walks the groups from `go` up to the first that ignores its parents, calling fn(group).
template <typename F> void ForGroups(const GameObject& go, F fn) {
    for (const GameObject* g = &go; g; g = g->parent()) {
        bool stop = false;
        // By role, not by type lookup: nested canvases ask this every frame.
        for (const auto& c : g->components()) {
            UIBehaviour* u = UIBehaviour::From(c.get());
            if (!u || !(u->uiRoles() & UIBehaviour::kCanvasGroup) || !u->Alive() || !u->enabled()) continue;
            auto& group = *static_cast<CanvasGroup*>(u);
            fn(group);
            stop = stop || group.ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& go) {
    float a = 1;
    ForGroups(go, [&](CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace dunmere::engine::ui
