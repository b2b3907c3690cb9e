// World2D is the per-World service behind the 2D world: it keeps the enabled renderers, sorting
// groups, sprite masks and colliders, draws them through every enabled camera, and orders picks
// top-most first.
//
// Draw order in the frame's DrawList: each enabled camera is one DrawSource with drawOrder
// CameraDrawOrder(camera) = depth * 10 rounded down, kept below UiDrawOrder (1000), so the cameras draw
// in ascending depth and every UI canvas draws over the world (ui::Canvas uses 1,000,000 and up).
//
// Per camera and frame: the renderers that are active and enabled, on a layer of the camera's culling
// mask and inside its view are sorted (see Renderer2D.hpp), then asked for their commands. Sorting
// reuses its buffers, and hierarchy order comes from cached paths (HierarchySlot) that are rebuilt only
// when an object moves in the tree. A renderer whose pose, look (Renderer2D::LookChanged), camera view
// and masks are as they were adds the commands it added last, without being culled or drawn again.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Render.hpp"
#include "engine/World.hpp"
#include "engine/world2d/DrawContext.hpp"
#include "engine/world2d/Pose2D.hpp"
#include "engine/world2d/Renderer2D.hpp"

namespace dunmere::engine {
class Component;
}  // namespace dunmere::engine

namespace dunmere::engine::world2d {

class Collider2D;
class Renderer2D;
class SortingGroup;
class SpriteMask;
struct HierarchySlot;

class World2D final : public FrameSystem {
public:
    static constexpr int UiDrawOrder = 1000;

    World2D();
    ~World2D() override;

    // The service of the World a component lives in (made on first use).
    static World2D& Of(const Component& component);
    static World2D& Of(World& world);
    // The running World's service, or null when nothing of the 2D world exists yet.
    static World2D* Find();
    static int CameraDrawOrder(const Camera& camera);

    // Every phase: keeps one draw source per enabled camera of this World.
    void Step(FramePhase phase) override;
    void SyncCameras();

    // What one camera draws, appended to out (its draw source calls this).
    void DrawCamera(const Camera& camera, DrawList& out);

    // Puts colliders in pick order, top-most first: by the draw order of the renderer on the collider's
    // object (one without a renderer sorts as a Default-layer renderer of order 0), so nearer z first
    // among equals.
    void SortTopMostFirst(std::vector<Collider2D*>& colliders);

    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Renderer2D*>& renderers() const { return renderers_; }

    // Registration, by the components' OnEnable/OnDisable.
    void Add(Renderer2D& r);
    void Remove(Renderer2D& r);
    void Add(SortingGroup& g);
    void Remove(SortingGroup& g);
    void Add(SpriteMask& m);
    void Remove(SpriteMask& m);
    void Add(Collider2D& c);
    void Remove(Collider2D& c);

private:
    class CameraSource;
    struct SortLevel {
        uint64_t packed;  // sorting layer, order and z in one comparable number
        uint32_t rank;    // hierarchy order
    };
    struct Candidate {
        Renderer2D* renderer = nullptr;
        Collider2D* collider = nullptr;
        Pose2D pose;
        uint32_t firstLevel = 0;
        uint32_t levelCount = 0;
        uint64_t serial = 0;
        // Copied from the renderer, so that sorting and masking do not go back to it.
        int sortingLayerID = 0;
        int sortingOrder = 0;
        SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    };
    struct FlatKey {
        SortLevel level;
        uint32_t index;
    };
    struct MaskView {
        SpriteMask* mask;
        Rect screen;
    };
    struct ViewStamp {
        const Camera* camera;
        Camera::View view;
        uint64_t stamp;
    };

    template <typename T> static void AddTo(std::vector<T*>& list, T& item);
    template <typename T> static void RemoveFrom(std::vector<T*>& list, T& item);
    void AddSlot(HierarchySlot& slot, const GameObject& owner);
    void RemoveSlot(HierarchySlot& slot);
    void Touch(HierarchySlot& slot);  // checks the cached path and groups before a sort
    void EnsureRanks();
    void SortForDrawing();  // fills order_ with candidates_ in draw order
    void RebuildPath(HierarchySlot& slot);
    uint32_t SiblingIndex(const GameObject& node);
    uint32_t SceneNumber(const Scene* scene);
    void PrepareGroups();  // checks the groups' places and brings the ranks up to date
    void AddLevels(Candidate& c, const HierarchySlot& slot, int layerId, int order, float z);
    int ComparePlaces(const Candidate& a, const Candidate& b) const;  // <0: a draws first
    // A number that stays the same while the camera's view does, and differs from every other view's.
    uint64_t StampOf(const Camera& camera);
    // Adds a renderer's commands: the kept ones while its clip is as it was, else drawn afresh and kept.
    void DrawKept(Candidate& c, DrawContext& ctx);

    World* world_ = nullptr;
    std::vector<Renderer2D*> renderers_;
    std::vector<SortingGroup*> groups_;
    std::vector<SpriteMask*> masks_;
    std::vector<Collider2D*> colliders_;
    std::vector<HierarchySlot*> slots_;
    std::vector<std::unique_ptr<CameraSource>> sources_;
    uint64_t groupsVersion_ = 1;
    uint64_t nextSerial_ = 1;
    bool ranksDirty_ = false;

    // Reused every frame.
    std::vector<Candidate> candidates_;
    std::vector<SortLevel> levels_;
    std::vector<uint32_t> order_;
    std::vector<FlatKey> flatKeys_;
    std::vector<Renderer2D*> reordered_;
    uint64_t drawStamp_ = 0;
    std::vector<MaskView> maskViews_;
    std::vector<ViewStamp> viewStamps_;
    uint64_t nextViewStamp_ = 1;
    std::vector<HierarchySlot*> rankScratch_;
    std::unordered_map<const GameObject*, uint32_t> siblingIndex_;  // during a rank rebuild
    std::unordered_set<const void*> indexedParents_;
    std::vector<std::pair<const Scene*, uint32_t>> sceneNumbers_;
    uint32_t nextSceneNumber_ = 0;
    DrawContext context_;
};

}  // namespace dunmere::engine::world2d
