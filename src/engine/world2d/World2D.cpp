/*
 * Registers the 2D components of a World and turns them into sorted draw commands for a camera, or
 * into pick order. Step keeps the draw sources in line with the cameras; a source's Collect leads
 * to DrawCamera, which refreshes the groups, gathers visible renderers as candidates, sorts them,
 * then replays or redraws their commands. Places in the object tree become integer ranks, so Touch
 * has to check a slot before EnsureRanks numbers it, and ranks must be current before levels are
 * compared. Drawing and picking share candidates_, levels_ and order_, so neither may start inside
 * the other.
 */
#include "engine/world2d/World2D.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/LayerMask.hpp"
#include "engine/world2d/Renderer2D.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SpriteMask.hpp"

namespace dunmere::engine::world2d {

// ------------------------------------------------------------------------------------------------
// Camera draw sources
// ------------------------------------------------------------------------------------------------

class World2D::CameraSource final : public DrawSource {
public:
    CameraSource(World2D& owner, Camera* camera)
        : owner_(owner), camera_(camera), order_(CameraDrawOrder(*camera)) {}
    Camera* camera() const { return camera_.Get(); }
    int drawOrder() const override {
        // The camera may have died since the last sync; its last order keeps the sort stable.
        if (Camera* c = camera_.Get()) order_ = CameraDrawOrder(*c);
        return order_;
    }
    void Collect(DrawList& out) override {
        Camera* c = camera_.Get();
        if (c && c->isActiveAndEnabled()) owner_.DrawCamera(*c, out);
    }

private:
    World2D& owner_;
    Ref<Camera> camera_;
    // Mutable because the const drawOrder refreshes it for as long as the camera lives.
    mutable int order_;
};

World2D::World2D() : world_(World::Current()) {}

World2D::~World2D() {
    // The renderer was handed raw pointers, so they are withdrawn before the vector destroys the
    // sources.
    for (auto& s : sources_) Renderer::RemoveSource(s.get());
}

World2D& World2D::Of(World& world) {
    World2D& w = world.Service<World2D>();
    // The constructor could only take the current world, which need not be the one asked for, so
    // the owner is set at lookup. SyncCameras and EnsureRanks select by this pointer.
    w.world_ = &world;
    return w;
}

World2D& World2D::Of(const Component& component) {
    Scene* scene = component.gameObject().scene();
    // An object outside any scene is served by the current world, which must then exist, since the
    // pointer is dereferenced below.
    World* world = scene ? &scene->world() : World::Current();
    return Of(*world);
}

World2D* World2D::Find() {
    World* w = World::Current();
    return w ? w->FindService<World2D>() : nullptr;
}

int World2D::CameraDrawOrder(const Camera& camera) {
    // Rounds down, not toward zero: depth 0.25 gives 2 and -0.25 gives -3. The clamp works on the
    // double, before the cast, because converting an out-of-range double to int is undefined.
    // Depth 150 gives 1500 and ends at 999.
    const double order = std::floor(double(camera.depth) * 10);
    return int(std::clamp(order, -1.0e6, double(UiDrawOrder - 1)));
}

void World2D::Step(FramePhase /*phase*/) { SyncCameras(); }

// Compares the sources with the camera list position by position and rebuilds them all on any
// difference, so a mere change of list order also counts. When nothing changed, the first loop is
// the whole cost.
void World2D::SyncCameras() {
    const auto& all = Camera::allCameras();
    size_t mine = 0;
    bool same = true;
    for (Camera* c : all) {
        Scene* scene = c->gameObject().scene();
        // A camera without a scene passes this test and is kept. The rebuild below must use the
        // same filter, or the two lists would differ again at the next sync.
        if (scene && &scene->world() != world_) continue;
        if (mine >= sources_.size() || sources_[mine]->camera() != c) same = false;
        ++mine;
    }
    // The count catches cameras lost from the end: with sources A, B and only camera A left, the
    // loop sees no mismatch but counts 1 against 2.
    if (same && mine == sources_.size()) return;
    for (auto& s : sources_) Renderer::RemoveSource(s.get());
    sources_.clear();
    for (Camera* c : all) {
        Scene* scene = c->gameObject().scene();
        if (scene && &scene->world() != world_) continue;
        sources_.push_back(std::make_unique<CameraSource>(*this, c));
        Renderer::AddSource(sources_.back().get());
    }
}

// ------------------------------------------------------------------------------------------------
// Registration
// ------------------------------------------------------------------------------------------------

template <typename T>
void World2D::AddTo(std::vector<T*>& list, T& item) {
    // A non-negative index means the item is already listed, so adding it twice does nothing.
    if (item.registryIndex_ >= 0) return;
    item.registryIndex_ = int(list.size());
    list.push_back(&item);
}
template <typename T>
void World2D::RemoveFrom(std::vector<T*>& list, T& item) {
    const int index = item.registryIndex_;
    // The index is trusted only if the list really holds this item there, so removing an unlisted
    // item does nothing.
    if (index < 0 || size_t(index) >= list.size() || list[size_t(index)] != &item) return;
    // Constant-time removal: the last item fills the gap, so [A, B, C] without A becomes [C, B].
    // The item's own index is reset last, because when it is itself the last one, the next line
    // writes its old index back.
    list[size_t(index)] = list.back();
    list[size_t(index)]->registryIndex_ = index;
    list.pop_back();
    item.registryIndex_ = -1;
}

void World2D::AddSlot(HierarchySlot& slot, const GameObject& owner) {
    slot.owner = &owner;
    slot.pathValid = false;
    // groupsVersion_ starts at 1 and only rises, so 0 never matches and the next Touch collects
    // the groups.
    slot.groupsVersion = 0;
    if (slot.registryIndex < 0) {
        slot.registryIndex = int(slots_.size());
        slots_.push_back(&slot);
    }
    ranksDirty_ = true;
}

void World2D::RemoveSlot(HierarchySlot& slot) {
    const int index = slot.registryIndex;
    // Ranks are not marked dirty here: taking a slot away leaves a gap in the numbers but does not
    // change the order of the others.
    if (index < 0 || size_t(index) >= slots_.size() || slots_[size_t(index)] != &slot) return;
    slots_[size_t(index)] = slots_.back();
    slots_[size_t(index)]->registryIndex = index;
    slots_.pop_back();
    slot.registryIndex = -1;
}

void World2D::Add(Renderer2D& r) {
    // A new serial on each registration breaks ties between equal places. The index in renderers_
    // could not, since SortForDrawing rearranges that list. A renderer that is disabled and
    // enabled again therefore moves behind its equals.
    r.serial_ = nextSerial_++;
    AddTo(renderers_, r);
    AddSlot(r.slot_, r.gameObject());
}
void World2D::Remove(Renderer2D& r) {
    RemoveFrom(renderers_, r);
    RemoveSlot(r.slot_);
}
void World2D::Add(SortingGroup& g) {
    AddTo(groups_, g);
    AddSlot(g.slot_, g.gameObject());
    // Makes the cached group list of every slot out of date, because the new group may enclose any
    // of them.
    ++groupsVersion_;
}
void World2D::Remove(SortingGroup& g) {
    RemoveFrom(groups_, g);
    RemoveSlot(g.slot_);
    ++groupsVersion_;
}
// Masks have no slot, as they only clip and are never ranked.
void World2D::Add(SpriteMask& m) { AddTo(masks_, m); }
void World2D::Remove(SpriteMask& m) { RemoveFrom(masks_, m); }
void World2D::Add(Collider2D& c) {
    AddTo(colliders_, c);
    // A collider gets a slot of its own so that SortTopMostFirst can place it when its object has
    // no enabled renderer.
    AddSlot(c.slot_, c.gameObject());
}
void World2D::Remove(Collider2D& c) {
    RemoveFrom(colliders_, c);
    RemoveSlot(c.slot_);
}

// ------------------------------------------------------------------------------------------------
// Hierarchy order
// ------------------------------------------------------------------------------------------------

void World2D::Touch(HierarchySlot& slot) {
    // The path can only have gone stale when something in the tree changed since it was checked.
    if (slot.pathValid && slot.checkedHierarchy != Object::hierarchyVersion()) {
        // The version rises for changes anywhere, so most mismatches may concern other objects. A
        // path that still holds is stamped with the new version and is not checked again until the
        // next change.
        if (slot.StillValid()) {
            slot.checkedHierarchy = Object::hierarchyVersion();
        } else {
            // The slot only gets marked here; EnsureRanks rebuilds the path later, so callers must
            // run it before they use the rank.
            slot.pathValid = false;
            ranksDirty_ = true;
        }
    }
    if (slot.groupsVersion == groupsVersion_ && slot.pathValid) return;
    // The enclosing groups change only when the object moves or a group comes or goes.
    slot.groups.clear();
    // Walks from the owner itself up to the root, so a group on the same object encloses it too.
    // Without groups the walk is skipped.
    if (!groups_.empty())
        for (const GameObject* n = slot.owner; n; n = n->parent())
            for (SortingGroup* g : groups_)
                if (&g->gameObject() == n) slot.groups.push_back(g);
    // The walk met the innermost group first; AddLevels needs the outermost first.
    std::reverse(slot.groups.begin(), slot.groups.end());
    slot.groupsVersion = groupsVersion_;
}

void World2D::PrepareGroups() {
    // Runs before any AddLevels call, which reads the z_ and the rank of the groups and would
    // otherwise sort by last frame's values.
    for (SortingGroup* g : groups_) {
        Touch(g->slot_);
        g->z_ = Pose2D::Of(g->transform()).position.z;
    }
    EnsureRanks();
}

uint32_t World2D::SceneNumber(const Scene* scene) {
    // Numbers are given out in order of first sight and never reused, so a scene loaded later
    // sorts after those already numbered.
    for (auto& [s, n] : sceneNumbers_)
        if (s == scene) return n;
    sceneNumbers_.emplace_back(scene, nextSceneNumber_);
    return nextSceneNumber_++;
}

uint32_t World2D::SiblingIndex(const GameObject& node) {
    const GameObject* parent = node.parent();
    const void* key = parent ? static_cast<const void*>(parent) : static_cast<const void*>(node.scene());
    // The first question about a parent, or about a scene for root objects, indexes all its
    // children in one pass; the siblings are then plain lookups. This avoids searching the child
    // list once per sibling.
    if (indexedParents_.insert(key).second) {
        if (parent) {
            const auto& children = parent->children();
            for (size_t i = 0; i < children.size(); ++i) siblingIndex_[children[i].get()] = uint32_t(i);
        } else if (node.scene()) {
            const auto& roots = node.scene()->rootObjects();
            for (size_t i = 0; i < roots.size(); ++i) siblingIndex_[roots[i].get()] = uint32_t(i);
        }
    }
    auto it = siblingIndex_.find(&node);
    return it == siblingIndex_.end() ? 0 : it->second;
}

void World2D::RebuildPath(HierarchySlot& slot) {
    slot.nodes.clear();
    // The owner must be set, since front() below needs at least one node. The path is the scene
    // number followed by sibling indices from the root down: the first child of the second root in
    // scene 0 gets {0, 1, 0}.
    for (const GameObject* n = slot.owner; n; n = n->parent()) slot.nodes.push_back(n);
    std::reverse(slot.nodes.begin(), slot.nodes.end());
    slot.scene = slot.nodes.front()->scene();
    slot.path.clear();
    slot.path.push_back(SceneNumber(slot.scene));
    for (const GameObject* n : slot.nodes) slot.path.push_back(SiblingIndex(*n));
    slot.pathValid = true;
    slot.checkedHierarchy = Object::hierarchyVersion();
}

void World2D::EnsureRanks() {
    if (!ranksDirty_) return;
    ranksDirty_ = false;
    // Scenes that are gone give up their numbers; loaded ones keep theirs, so that order is stable.
    if (world_) {
        std::vector<Scene*> live = world_->LoadedScenes();
        live.push_back(&world_->PersistentScene());
        std::erase_if(sceneNumbers_, [&](const auto& e) {
            return std::find(live.begin(), live.end(), e.first) == live.end();
        });
    }
    // Sibling positions hold for one rebuild only, as children may be added, removed or reordered
    // before the next.
    siblingIndex_.clear();
    indexedParents_.clear();
    for (HierarchySlot* s : slots_)
        if (!s->pathValid) RebuildPath(*s);
    // Sorts a copy, because the position of a slot in slots_ has to keep matching its
    // registryIndex.
    rankScratch_.assign(slots_.begin(), slots_.end());
    std::sort(rankScratch_.begin(), rankScratch_.end(), HierarchySlot::PathLess);
    uint32_t rank = 0;
    for (size_t i = 0; i < rankScratch_.size(); ++i) {
        // Equal paths share a rank, as with a renderer and a collider on one object: {0, 1}, {0,
        // 1}, {0, 2} get 0, 0, 1. The tie is then left to the serial.
        if (i > 0 && rankScratch_[i - 1]->path != rankScratch_[i]->path) ++rank;
        rankScratch_[i]->rank = rank;
    }
}

// ------------------------------------------------------------------------------------------------
// Sorting
// ------------------------------------------------------------------------------------------------

namespace {
// Layer value (8 bits), order (16 bits) and z (32 bits, farther first) packed so that one integer
// comparison orders them.
uint64_t PackSortKey(int layerId, int order, float z) {
    const uint64_t layer = uint64_t(std::clamp(SortingLayers::ValueOf(layerId), 0, 255));
    // Shifts the signed order into 0..65535 so that negative orders compare below positive ones:
    // -32768 becomes 0, 0 becomes 32768 and 5 becomes 32773.
    const uint64_t ord = uint64_t(std::clamp(order, -32768, 32767) + 32768);
    uint32_t bits = std::bit_cast<uint32_t>(-z + 0.f);  // +0 folds -0 into 0
    // Makes float bits compare like integers: negatives are inverted, the others get the top bit.
    // For z = 1, 0 and -1 this gives 0x407FFFFF, 0x80000000 and 0xBF800000, so the farthest has
    // the smallest key and draws first.
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (layer << 48) | (ord << 32) | bits;
}
}  // namespace

void World2D::AddLevels(Candidate& c, const HierarchySlot& slot, int layerId, int order, float z) {
    // Levels of all candidates lie in one shared array, and a candidate holds only its range. The
    // enclosing groups come first, outermost in front, then the item's own key, so an item inside
    // two groups takes three levels.
    c.firstLevel = uint32_t(levels_.size());
    for (SortingGroup* g : slot.groups)
        levels_.push_back({PackSortKey(g->sortingLayerID, g->sortingOrder, g->z_), g->slot_.rank});
    levels_.push_back({PackSortKey(layerId, order, z), slot.rank});
    c.levelCount = uint32_t(levels_.size()) - c.firstLevel;
}

// Compares level by level, so a group is placed as a whole: an item in a group of order 5 draws
// after an ungrouped one of order 3 on the same layer, whatever its own order is. A result of 0 is
// possible, and callers settle it by serial.
int World2D::ComparePlaces(const Candidate& a, const Candidate& b) const {
    const uint32_t n = std::min(a.levelCount, b.levelCount);
    for (uint32_t i = 0; i < n; ++i) {
        const SortLevel& la = levels_[a.firstLevel + i];
        const SortLevel& lb = levels_[b.firstLevel + i];
        if (la.packed != lb.packed) return la.packed < lb.packed ? -1 : 1;
        if (la.rank != lb.rank) return la.rank < lb.rank ? -1 : 1;
    }
    // When one place is the beginning of the other, the shallower one draws first.
    if (a.levelCount != b.levelCount) return a.levelCount < b.levelCount ? -1 : 1;
    return 0;
}

// ------------------------------------------------------------------------------------------------
// Drawing
// ------------------------------------------------------------------------------------------------

void World2D::SortForDrawing() {
    const size_t n = candidates_.size();
    order_.resize(n);
    bool flat = true;
    // One level for every candidate means that no group is involved, and the comparison can do
    // without ComparePlaces.
    for (const Candidate& c : candidates_) flat = flat && c.levelCount == 1;
    bool sorted = true;
    if (flat) {
        // Without sorting groups every key is one level: sort compact keys, not candidates.
        flatKeys_.resize(n);
        // The key carries its level with it, so most comparisons need not go back to candidates_;
        // only a full tie reads the serials.
        for (uint32_t i = 0; i < n; ++i) flatKeys_[i] = {levels_[candidates_[i].firstLevel], i};
        auto less = [this](const FlatKey& a, const FlatKey& b) {
            if (a.level.packed != b.level.packed) return a.level.packed < b.level.packed;
            if (a.level.rank != b.level.rank) return a.level.rank < b.level.rank;
            return candidates_[a.index].serial < candidates_[b.index].serial;
        };
        // Renderers are gathered in the last frame's order, so a frame that repeats it costs one pass.
        if (!std::is_sorted(flatKeys_.begin(), flatKeys_.end(), less)) {
            sorted = false;
            std::sort(flatKeys_.begin(), flatKeys_.end(), less);
        }
        for (uint32_t i = 0; i < n; ++i) order_[i] = flatKeys_[i].index;
    } else {
        for (uint32_t i = 0; i < n; ++i) order_[i] = i;
        auto less = [this](uint32_t a, uint32_t b) {
            const int c = ComparePlaces(candidates_[a], candidates_[b]);
            return c != 0 ? c < 0 : candidates_[a].serial < candidates_[b].serial;
        };
        if (!std::is_sorted(order_.begin(), order_.end(), less)) {
            sorted = false;
            std::sort(order_.begin(), order_.end(), less);
        }
    }
    if (sorted) return;
    // Keep the registry in draw order: the drawn renderers in their new order, then the rest.
    ++drawStamp_;
    // Still holds the previous registry from the last swap; only its memory is reused.
    reordered_.clear();
    for (uint32_t i : order_) {
        Renderer2D* r = candidates_[i].renderer;
        // The stamp is new for this call, so marks left by earlier sorts cannot match, and the
        // loop below can tell drawn renderers from the rest without a search.
        r->drawStamp_ = drawStamp_;
        reordered_.push_back(r);
    }
    for (Renderer2D* r : renderers_)
        if (r->drawStamp_ != drawStamp_) reordered_.push_back(r);
    renderers_.swap(reordered_);
    // RemoveFrom finds items by these indices, so they have to follow the new order at once.
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->registryIndex_ = int(i);
}

void World2D::DrawCamera(const Camera& camera, DrawList& out) {
    const Rect pixels = camera.pixelRect();
    const float upp = camera.UnitsPerPixel();
    if (pixels.width <= 0 || pixels.height <= 0 || upp <= 0) return;

    DrawContext& ctx = context_;
    ctx.out_ = &out;
    ctx.camera_ = &camera;
    ctx.pixelRect_ = pixels;
    ctx.unitsPerPixel_ = upp;
    ctx.screenHeight_ = float(Screen::height);
    const Vec3 cam = camera.transform().position();
    ctx.cameraCenter_ = {cam.x, cam.y};
    // The view is centred on the camera: at (0, 0) with 800 x 600 pixels and 0.01 units per pixel
    // it is {-4, -3, 8, 6}.
    ctx.worldView_ = {cam.x - pixels.width * upp / 2, cam.y - pixels.height * upp / 2, pixels.width * upp,
                      pixels.height * upp};
    // Turns a rectangle measured from the bottom of the screen into one measured from the top: on
    // a screen 1000 high, y = 0 with height 400 becomes y = 600.
    ctx.viewport_ = {pixels.x, float(Screen::height) - pixels.yMax(), pixels.width, pixels.height};
    ctx.clipToViewport_ = pixels.x > 0 || pixels.y > 0 || pixels.xMax() < float(Screen::width) ||
                          pixels.yMax() < float(Screen::height);
    ctx.mode_ = DrawContext::MaskMode::Free;

    if (camera.clearBackground) {
        // The clear colour applies to the whole frame, so it is used only when nothing has been
        // drawn yet and the camera fills the screen. Otherwise a quad covers just this camera's
        // view.
        if (out.commands.empty() && !ctx.clipToViewport_) {
            out.clearColor = camera.backgroundColor;
        } else {
            ctx.BeginQuad(ctx.worldView_.Center(), {ctx.worldView_.width, ctx.worldView_.height}, 0).color =
                camera.backgroundColor;
            ctx.EndQuad();
        }
    }

    // Gather what this camera sees.
    const LayerMask culling{camera.cullingMask};
    candidates_.clear();
    levels_.clear();
    PrepareGroups();
    // One pass reads each renderer once (they are scattered in memory); its sort levels are made with
    // the ranks as they stand, and made again below only if the pass found a moved object.
    const uint64_t view = StampOf(camera);
    for (Renderer2D* r : renderers_) {
        if (!r->Alive() || !culling.Contains(r->gameObject().layer)) continue;
        const Pose2D pose = Pose2D::Of(r->transform());
        Renderer2D::Kept& kept = r->kept_;
        const Renderer2D::LookChange look = r->LookChanged();
        // Bounds are worked out anew only if look, view or pose differ. A renderer keeps the
        // result of a single view, so cameras with different views that see it in turn each
        // recompute it.
        if (look != Renderer2D::LookChange::Same || kept.view != view || !(kept.pose == pose)) {
            Rect bounds;
            kept.inView = r->WorldBounds(pose, bounds) && bounds.Overlaps(ctx.worldView_);
            kept.view = view;
            kept.pose = pose;
            // A look that changes every frame is not worth keeping; DrawKept then skips the copy.
            kept.keeps = look != Renderer2D::LookChange::EveryFrame;
            // Makes DrawKept draw afresh, as the kept commands belong to the old state.
            kept.drawn = false;
        }
        if (!kept.inView) continue;
        // Comes after the view test, so objects out of sight cost no hierarchy check. It can set
        // ranksDirty_, which is dealt with after the loop.
        Touch(r->slot_);
        Candidate& c = candidates_.emplace_back();
        c.renderer = r;
        c.pose = pose;
        c.serial = r->serial_;
        c.sortingLayerID = r->sortingLayerID;
        c.sortingOrder = r->sortingOrder;
        c.maskInteraction = r->maskInteraction;
        AddLevels(c, r->slot_, c.sortingLayerID, c.sortingOrder, pose.position.z);
    }
    if (candidates_.empty()) return;
    if (ranksDirty_) {
        EnsureRanks();
        // The old ranges point into the cleared array, so every candidate gets its levels again.
        levels_.clear();
        for (Candidate& c : candidates_)
            AddLevels(c, c.renderer->slot_, c.sortingLayerID, c.sortingOrder, c.pose.position.z);
    }

    SortForDrawing();

    // The masks this camera sees, in its pixels.
    maskViews_.clear();
    for (SpriteMask* m : masks_) {
        if (!m->Alive() || !culling.Contains(m->gameObject().layer)) continue;
        // A mask outside the viewport leaves an empty rectangle and is dropped, so it counts as
        // absent below.
        const Rect screen = ctx.ToScreen(m->WorldRect()).Intersect(ctx.viewport_);
        if (screen.width > 0 && screen.height > 0) maskViews_.push_back({m, screen});
    }

    for (uint32_t i : order_) {
        Candidate& c = candidates_[i];
        ctx.mode_ = DrawContext::MaskMode::Free;
        if (c.maskInteraction != SpriteMaskInteraction::None) {
            bool any = false;
            Rect area;
            for (const MaskView& mv : maskViews_) {
                if (!mv.mask->Reaches(c.sortingLayerID, c.sortingOrder)) continue;
                if (!any) {
                    area = mv.screen;
                } else {
                    // A rectangle is all a command can clip to: several masks clip to their bounding box.
                    const float x = std::min(area.x, mv.screen.x), y = std::min(area.y, mv.screen.y);
                    area = {x, y, std::max(area.xMax(), mv.screen.xMax()) - x, std::max(area.yMax(), mv.screen.yMax()) - y};
                }
                any = true;
            }
            if (c.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
                // With no mask reaching it, nothing of the renderer can show. In the opposite
                // case, outside a mask, it is drawn unclipped.
                if (!any) continue;
                ctx.mode_ = DrawContext::MaskMode::Inside;
                ctx.clip_ = area;
            } else if (any) {
                ctx.mode_ = DrawContext::MaskMode::Outside;
                ctx.clip_ = area;
            }
        }
        DrawKept(c, ctx);
    }
    ctx.mode_ = DrawContext::MaskMode::Free;
}

uint64_t World2D::StampOf(const Camera& camera) {
    const Camera::View view = Camera::ViewOf(&camera);
    for (ViewStamp& v : viewStamps_)
        if (v.camera == &camera) {
            // A changed view takes a fresh number, and that alone makes the kept results of the
            // old view fail their comparison in DrawCamera.
            if (!(v.view == view)) v = {&camera, view, nextViewStamp_++};
            return v.stamp;
        }
    // Cameras that are gone leave their entries; a camera is rarely made, so the list stays short.
    std::erase_if(viewStamps_, [&](const ViewStamp& v) {
        return std::find(Camera::allCameras().begin(), Camera::allCameras().end(), v.camera) == Camera::allCameras().end();
    });
    viewStamps_.push_back({&camera, view, nextViewStamp_++});
    return viewStamps_.back().stamp;
}

void World2D::DrawKept(Candidate& c, DrawContext& ctx) {
    Renderer2D::Kept& kept = c.renderer->kept_;
    const uint8_t mode = uint8_t(ctx.mode_);
    std::vector<DrawCommand>& list = ctx.out_->commands;
    // The clip matters only under a mask; in Free mode clip_ may still hold the rectangle of an
    // earlier renderer and is ignored.
    if (kept.drawn && kept.mode == mode && (ctx.mode_ == DrawContext::MaskMode::Free || kept.clip == ctx.clip_)) {
        list.insert(list.end(), kept.commands.begin(), kept.commands.end());
        return;
    }
    // An index, not an iterator, since Draw appends to this list and may reallocate it.
    const size_t first = list.size();
    c.renderer->Draw(c.pose, ctx);
    if (!kept.keeps) return;
    kept.commands.assign(list.begin() + std::ptrdiff_t(first), list.end());
    kept.mode = mode;
    kept.clip = ctx.clip_;
    kept.drawn = true;
}

// ------------------------------------------------------------------------------------------------
// Picking order
// ------------------------------------------------------------------------------------------------

void World2D::SortTopMostFirst(std::vector<Collider2D*>& colliders) {
    if (colliders.size() < 2) return;
    candidates_.clear();
    levels_.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        Candidate& c = candidates_.emplace_back();
        c.collider = colliders[i];
        // The renderer on the same object decides the place, so that picks agree with what is seen
        // on top.
        c.renderer = colliders[i]->gameObject().GetComponent<Renderer2D>();
        if (c.renderer && c.renderer->registryIndex_ < 0) c.renderer = nullptr;  // disabled: not drawn
        c.pose = Pose2D::Of(colliders[i]->transform());
        // The position in the given list serves as the serial, which keeps equal places in their
        // order.
        c.serial = i;
        Touch(c.renderer ? c.renderer->slot_ : c.collider->slot_);
    }
    // Follows the Touch calls, so that paths they found stale are ranked anew before the levels
    // are built.
    PrepareGroups();
    EnsureRanks();
    for (Candidate& c : candidates_) {
        if (c.renderer)
            AddLevels(c, c.renderer->slot_, c.renderer->sortingLayerID, c.renderer->sortingOrder, c.pose.position.z);
        else
            AddLevels(c, c.collider->slot_, SortingLayers::DefaultId, 0, c.pose.position.z);
    }
    order_.resize(candidates_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        // Top-most first is the draw order backwards; equal places keep the given order.
        const int c = ComparePlaces(candidates_[a], candidates_[b]);
        return c != 0 ? c > 0 : candidates_[a].serial < candidates_[b].serial;
    });
    // The candidates hold their own copies of the pointers, so the caller's vector can be
    // overwritten in place.
    for (size_t i = 0; i < order_.size(); ++i) colliders[i] = candidates_[order_[i]].collider;
}

}  // namespace dunmere::engine::world2d
