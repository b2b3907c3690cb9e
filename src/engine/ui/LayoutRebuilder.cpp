#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace dunmere::engine::ui {
namespace {

std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

bool IsLive(const Component* c) { return c->Alive() && c->isActiveAndEnabled(); }

bool HasLayoutGroup(const GameObject& go) {
    for (auto* g : go.GetComponents<LayoutGroup>())
        if (IsLive(g)) return true;
    return false;
}

bool HasController(const GameObject& go) {
    for (auto* c : go.GetComponents<LayoutController>())
        if (IsLive(c)) return true;
    return false;
}

void CalculateInput(GameObject& go, Axis axis) {
    if (!go.activeInHierarchy()) return;
    for (const auto& child : go.children()) CalculateInput(*child, axis);
    for (const auto& c : go.components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && IsLive(c.get())) e->CalculateLayoutInput(axis);
}

void SetLayout(GameObject& go, Axis axis) {
    if (!go.activeInHierarchy()) return;
    std::vector<LayoutController*> controllers;
    for (auto* c : go.GetComponents<LayoutController>())
        if (IsLive(c)) controllers.push_back(c);
    std::stable_partition(controllers.begin(), controllers.end(), [](LayoutController* c) { return c->isSelfController(); });
    for (LayoutController* c : controllers) c->SetLayout(axis);
    for (const auto& child : go.children()) SetLayout(*child, axis);
}

void StoreSignatures(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    for (auto* c : go.GetComponents<LayoutController>()) c->StoreSignature();
    for (const auto& child : go.children()) StoreSignatures(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& go = root.gameObject();
    if (!go.activeInHierarchy()) return;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateInput(go, axis);
        SetLayout(go, axis);
    }
    // The result changes the children's sizes; that change is ours and needs no second pass.
    StoreSignatures(go);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* p = root->parentRect()) {
        if (!HasLayoutGroup(p->gameObject())) break;
        root = p;
    }
    if (root == &rect && !HasController(rect.gameObject())) return;
    auto& pending = Pending();
    for (const auto& r : pending)
        if (r.IsSame(root)) return;
    pending.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
    auto& pending = Pending();
    if (pending.empty()) return;
    auto roots = std::move(pending);
    pending.clear();
    // A root inside another pending root is rebuilt with it.
    std::vector<RectTransform*> live;
    for (const auto& r : roots)
        if (RectTransform* rt = r.Get()) live.push_back(rt);
    for (RectTransform* rt : live) {
        bool nested = false;
        for (GameObject* g = rt->gameObject().parent(); g && !nested; g = g->parent())
            for (RectTransform* other : live)
                if (&other->gameObject() == g) nested = true;
        if (!nested) ForceRebuildLayoutImmediate(*rt);
    }
}

// --- LayoutController -----------------------------------------------------------------------------

void LayoutController::CheckChanged() {
    const uint64_t s = Signature();
    if (s == signature_) return;
    signature_ = s;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutController::OnEnable() {
    signature_ = 0;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutController::OnDisable() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

SignatureHash& SignatureHash::AddChild(RectTransform& child) {
    Add(child.InstanceId()).Add(child.size());
    for (const auto& c : child.gameObject().components()) {
        if (!c->Alive() || !c->enabled()) continue;
        UIBehaviour* u = UIBehaviour::From(c.get());
        if (!u) continue;
        if (u->uiRoles() & UIBehaviour::kGraphic) Add(static_cast<Graphic*>(u)->ContentHash());
        if (u->uiRoles() & UIBehaviour::kLayoutElement)
            if (auto* e = static_cast<LayoutElement*>(u))
            Add(e->minWidth).Add(e->minHeight).Add(e->preferredWidth).Add(e->preferredHeight).Add(e->flexibleWidth)
                .Add(e->flexibleHeight).Add(uint64_t(e->ignoreLayout));
    }
    return *this;
}

// --- LayoutUtility --------------------------------------------------------------------------------

namespace {
template <typename F> float LayoutProperty(RectTransform& rect, F get, float fallback) {
    int bestPriority = -1 << 30;
    float best = fallback;
    bool found = false;
    for (const auto& c : rect.gameObject().components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !IsLive(c.get())) continue;
        const float v = get(*e);
        if (v < 0) continue;
        const int p = e->layoutPriority();
        if (!found || p > bestPriority) {
            bestPriority = p;
            best = v;
            found = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, Axis axis) {
    return LayoutProperty(rect, [axis](ILayoutElement& e) { return e.minSize(axis); }, 0);
}

float LayoutUtility::GetPreferredSize(RectTransform& rect, Axis axis) {
    return std::max(GetMinSize(rect, axis),
                    LayoutProperty(rect, [axis](ILayoutElement& e) { return e.preferredSize(axis); }, 0));
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, Axis axis) {
    return LayoutProperty(rect, [axis](ILayoutElement& e) { return e.flexibleSize(axis); }, 0);
}

}  // namespace dunmere::engine::ui
