#include "engine/ui/CanvasGroup.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::engine::ui {
namespace {
// Walks the groups from `go` up to the first that ignores its parents, calling fn(group).
template <typename F> void ForGroups(const GameObject& go, F fn) {
    for (const GameObject* g = &go; g; g = g->parent()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            fn(*group);
            stop = stop || group->ignoreParentGroups;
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
