/*
 * Turns a UI tree into a flat list of graphics in drawing order and hands it to the renderer. Each
 * frame Prepare calls Refresh, which fits the root rectangle to its area, fills items_ and clips_
 * and rebuilds pending layouts; Collect then draws from those lists, so it needs a Refresh before
 * it. Walk records the tree in nodes_ and behaviours_, and Replay reuses that record while
 * Object::hierarchyVersion() stays the same. Both pass every recorded object through Visit, which
 * applies groups, masks and widget states.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Selectable.hpp"

namespace dunmere::engine::ui {

Canvas::~Canvas() {
    // OnDisable clears the flag, so a canvas that was disabled first is not removed twice.
    if (registered_) Renderer::RemoveSource(this);
}

void Canvas::Awake() { UpdateRootRect(); }

void Canvas::OnEnable() {
    Renderer::AddSource(this);
    registered_ = true;
    UpdateRootRect();
}

void Canvas::OnDisable() {
    Renderer::RemoveSource(this);
    registered_ = false;
}

namespace {
Canvas* CanvasOn(const GameObject& g) {
    // Finds a canvas whether or not it is enabled; parentCanvas tests that itself.
    return static_cast<Canvas*>(UIBehaviour::FirstWithRole(g.components(), UIBehaviour::kCanvas));
}
}  // namespace

Canvas* Canvas::parentCanvas() const {
    // Starts above this object, so a canvas is never its own parent. Disabled canvases are passed
    // over: a nested canvas with no enabled canvas above it counts as a root.
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (Canvas* c = CanvasOn(*g); c && c->enabled()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode and camera decide; those set on a nested canvas are not read.
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera.Get()) return c;
    // A camera canvas without a camera behaves as an overlay, as engines do.
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

int Canvas::drawOrder() const {
    // Ends at the root at the latest, since a root is a sorting root. A canvas that is not one has
    // a parent, so the pointer is not null here.
    const Canvas* sorting = this;
    while (!sorting->isSortingRoot()) sorting = sorting->parentCanvas();
    const Canvas* root = rootCanvas();
    const bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay ||
                         (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera.Get());
    // The nearest sorting canvas gives the order and the root gives the base: a nested canvas with
    // sortingOrder 5 under an overlay root gets 2000005, whatever the root's own order.
    return (overlay ? kOverlayDrawOrderBase : kCameraDrawOrderBase) + sorting->sortingOrder;
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect area{0, 0, float(Screen::width), float(Screen::height)};
    const Camera* cam = eventCamera();
    if (cam) area = cam->pixelRect();
    // Without an enabled scaler scaleFactor_ keeps its last value.
    if (const auto* scaler = static_cast<const CanvasScaler*>(FirstWithRole(gameObject().components(), kCanvasScaler));
        scaler && scaler->enabled())
        SetScaleFactor(scaler->ScaleFor({area.width, area.height}));
    // Under a camera the rectangle lives in world units, so a canvas unit is converted to pixels
    // and then to world size.
    const float unit = scaleFactor_ * (cam ? cam->UnitsPerPixel() : 1.f);
    rt->localRotation = 0;
    rt->localScale = {unit, unit, 1};
    if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->anchorMin() == Vec2{}) || !(rt->anchorMax() == Vec2{})) rt->SetAnchors({0, 0}, {0, 0});
    // Dividing by the scale cancels localScale, so the scaled rectangle covers the area. With a
    // default scaler a 540 x 1920 window gives a scale of 0.5 and a canvas of 1080 x 3840 units.
    rt->SetSizeDelta({area.width / scaleFactor_, area.height / scaleFactor_});
    const Vec2 centre = area.Center();
    Vec3 world = cam ? cam->ScreenToWorldPoint(centre) : Vec3(centre);
    // Only x and y follow the area; the depth set on the transform is kept.
    world.z = rt->position().z;
    rt->SetPosition(world);
}

void Canvas::Refresh() {
    rootCanvas()->UpdateRootRect();
    items_.clear();
    clips_.clear();
    State st;
    if (!isRootCanvas()) {
        // A canvas that sorts itself escapes its parents' masks but keeps their groups' fading.
        if (GameObject* p = gameObject().parent()) {
            st.alpha = CanvasGroup::AlphaOf(*p);
            st.blocks = CanvasGroup::BlocksRaycastsAt(*p);
            st.interactable = CanvasGroup::InteractableAt(*p);
        }
    }
    // The version is compared first because behaviours_ holds raw pointers, which may be followed
    // only while the tree is the recorded one. A Replay that gives up may leave half a list, hence
    // the clearing below.
    if (walkedHierarchy_ != Object::hierarchyVersion() || !Replay(st)) {
        items_.clear();
        clips_.clear();
        nodes_.clear();
        behaviours_.clear();
        // Stored before the walk, so that a change made during it shows as a difference
        // afterwards.
        walkedHierarchy_ = Object::hierarchyVersion();
        Walk(gameObject(), st, true, -1);
        // A widget that changed the tree while it was brought up to date leaves a walk not worth keeping.
        if (walkedHierarchy_ != Object::hierarchyVersion()) walkedHierarchy_ = 0;
    }
    // Comes after the walk, when the layout controllers it reached have had their CheckChanged
    // call.
    LayoutRebuilder::RebuildPending();
}

bool Canvas::Visit(UIBehaviour* const* behaviours, uint32_t count, State& st, bool self) {
    Graphic* graphic = nullptr;
    bool showGraphic = true, selectables = false;
    for (uint32_t i = 0; i < count; ++i) {
        UIBehaviour* u = behaviours[i];
        const uint32_t roles = u->uiRoles();
        // Returns before an item is added, so the nested canvas's own graphic is also left to that
        // canvas.
        if ((roles & kCanvas) && !self && static_cast<Canvas*>(u)->overrideSorting) return false;  // draws itself
        if (roles & kCanvasGroup) {
            auto* g = static_cast<CanvasGroup*>(u);
            // A group of 0.4 under an inherited 0.5 gives 0.2, or 0.4 when it ignores its parents.
            st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
            st.blocks = g->ignoreParentGroups ? g->blocksRaycasts : st.blocks && g->blocksRaycasts;
            st.interactable = g->ignoreParentGroups ? g->interactable : st.interactable && g->interactable;
        }
        // One graphic per object is drawn, the first in component order.
        if ((roles & kGraphic) && !graphic) graphic = static_cast<Graphic*>(u);
        if (roles & kMask) showGraphic = static_cast<Mask*>(u)->showMaskGraphic;
        if (roles & kLayoutController) static_cast<LayoutController*>(u)->CheckChanged();
        selectables = selectables || (roles & kSelectable);
    }
    // After the loop, so that groups on the object apply to its own widgets whatever the order of the
    // components.
    if (selectables)
        for (uint32_t i = 0; i < count; ++i)
            if (behaviours[i]->uiRoles() & kSelectable) static_cast<Selectable*>(behaviours[i])->UpdateVisualState(st.interactable);
    // A mask on this object is not yet in st.clip, so its own graphic is clipped only by the masks
    // above. A hidden graphic still gets an item, with draw false.
    if (graphic) items_.push_back({graphic, st.alpha, st.clip, showGraphic, st.blocks});
    return true;
}

// The state is passed by value, so what an object changes reaches its children but not its
// siblings.
void Canvas::Walk(GameObject& go, State st, bool self, int parentNode) {
    if (!go.activeInHierarchy() || !go.Alive()) return;
    const uint32_t first = uint32_t(behaviours_.size());
    bool clips = false;
    for (const auto& c : go.components()) {
        UIBehaviour* u = UIBehaviour::From(c.get());
        // Activity and enabled are tested only during a walk; Replay takes the recorded behaviours
        // as they are.
        if (!u || !u->Alive() || !u->enabled()) continue;
        behaviours_.push_back(u);
        if (u->uiRoles() & kClip) clips = true;
    }
    const uint32_t count = uint32_t(behaviours_.size()) - first;
    // Objects without enabled UI behaviours get no node, and their children link to the nearest
    // recorded object above.
    int node = parentNode;
    if (count > 0) {
        RectTransform* rt = clips ? RectTransform::Of(go) : nullptr;
        nodes_.push_back({parentNode, first, count, self, rt, false});
        node = int(nodes_.size()) - 1;
        if (!Visit(behaviours_.data() + first, count, st, self)) {
            // The node stays in the record so that Replay can notice when overrideSorting is
            // switched off.
            nodes_.back().stopped = true;
            return;
        }
        if (rt) {
            clips_.push_back({rt, st.clip});
            st.clip = int(clips_.size()) - 1;
        }
    }
    for (const auto& child : go.children()) Walk(*child, st, false, node);
}

bool Canvas::Replay(const State& start) {
    const uint64_t version = Object::hierarchyVersion();
    nodeStates_.resize(nodes_.size());
    nodeSkipped_.assign(nodes_.size(), 0);
    // Walk adds parents before their children, so one forward pass finds each parent's state
    // ready.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (n.parent >= 0 && nodeSkipped_[size_t(n.parent)]) {
            nodeSkipped_[i] = 1;
            continue;
        }
        State st = n.parent >= 0 ? nodeStates_[size_t(n.parent)] : start;
        if (!Visit(behaviours_.data() + n.first, n.count, st, n.self)) {
            // Covers nested canvases that have since begun to sort themselves: the nodes below are
            // skipped through their parent, without a new walk.
            nodeSkipped_[i] = 1;
            continue;
        }
        if (n.stopped) return false;  // no longer sorts itself: what lies below was never walked
        if (n.clipRect) {
            clips_.push_back({n.clipRect, st.clip});
            st.clip = int(clips_.size()) - 1;
        }
        // Saved after the clip is added, so that children inherit this object's mask.
        nodeStates_[i] = st;
        // A widget brought up to date changed the tree: what follows may be stale.
        if (Object::hierarchyVersion() != version) return false;
    }
    return true;
}

// The result is an upright box around the four corners, so a 100 x 100 mask turned by 45 degrees
// clips to about 141 x 141.
Rect Canvas::ScreenBounds(RectTransform& rt) const {
    const Camera* cam = eventCamera();
    const auto corners = rt.GetWorldCorners();
    Vec2 lo = RectTransformUtility::WorldToScreenPoint(cam, corners[0]), hi = lo;
    for (const Vec3& w : corners) {
        const Vec2 s = RectTransformUtility::WorldToScreenPoint(cam, w);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Canvas::ClipRect(int clip) {
    Clip& c = clips_.at(size_t(clip));
    // Worked out on first request and kept until the next Refresh. The walk only records the
    // rectangle, because layouts are rebuilt after it. A parent's index is lower than its child's,
    // so the recursion ends.
    if (!c.computed) {
        c.screen = ScreenBounds(*c.rect);
        if (c.parent >= 0) c.screen = c.screen.Intersect(ClipRect(c.parent));
        c.computed = true;
    }
    return c.screen;
}

void Canvas::Prepare() {
    if (isSortingRoot()) Refresh();
}

void Canvas::Collect(DrawList& out) {
    // Other nested canvases have their graphics in their parent's list and would be drawn twice.
    if (!isSortingRoot()) return;
    // A world-space canvas is sized by its camera, not by a scaler: it says nothing of the screen's scale.
    if (const Canvas* root = rootCanvas(); root->renderMode != RenderMode::WorldSpace)
        out.artScale = std::max(out.artScale, root->scaleFactor());
    GraphicContext ctx;
    ctx.camera = eventCamera();
    for (const Item& item : items_) {
        if (!item.draw) continue;
        ctx.alpha = item.alpha;
        ctx.clipped = item.clip >= 0;
        if (ctx.clipped) {
            const Rect r = ClipRect(item.clip);
            // Flips y to a top-left origin: on a screen 1920 high, a clip from y 100 to 400 starts
            // at 1520.
            ctx.clip = {r.x, float(Screen::height) - r.yMax(), r.width, r.height};
        }
        item.graphic->Populate(out, ctx);
    }
}

// Rebuilds layouts only; no canvas is refreshed here.
void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildPending(); }

}  // namespace dunmere::engine::ui
