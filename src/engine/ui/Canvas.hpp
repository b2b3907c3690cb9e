// Canvas is the root of a UI tree: it sizes its RectTransform to the screen (or the camera's viewport),
// and draws its graphics in hierarchy order as one DrawSource. A nested canvas with overrideSorting
// draws as a source of its own with its own sorting order (a top-bar counter raised above a popup);
// other nested canvases are part of their parent's drawing.
//
//   GameObject* root = ui::CreateUIObject(scene, "HomeCanvas");
//   auto& canvas = root->AddComponent<ui::Canvas>();
//   canvas.sortingOrder = 10;
//   root->AddComponent<ui::CanvasScaler>();          // 1080 x 1920 reference, match width
//   root->AddComponent<ui::GraphicRaycaster>();      // makes its graphics clickable
//
// Draw order among sources: canvases draw above the 2D world; camera and world-space canvases at
// kCameraDrawOrderBase + sortingOrder, overlay canvases at kOverlayDrawOrderBase + sortingOrder.
// Before drawing (and before hit testing) a canvas rebuilds the layouts marked dirty.
#pragma once

#include <vector>

#include "engine/Object.hpp"
#include "engine/Render.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine {
class Camera;
}  // namespace dunmere::engine

namespace dunmere::engine::ui {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour, public DrawSource {
public:
    static constexpr int kCameraDrawOrderBase = 1000000;
    static constexpr int kOverlayDrawOrderBase = 2000000;

    Canvas() : UIBehaviour(kCanvas) {}
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera and WorldSpace: the camera it is seen through (none: Camera::main()).
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: sort by own sortingOrder

    // Canvas units to screen pixels of a root canvas (set from the CanvasScaler when there is one).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1; }

    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // Draws as a source of its own: the root, or a nested canvas with overrideSorting.
    bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }
    // The camera through which screen points reach this canvas; null for overlay canvases.
    Camera* eventCamera() const;

    int drawOrder() const override;
    // Brings the canvas up to date (Refresh) before the frame's list is gathered.
    void Prepare() override;
    void Collect(DrawList& out) override;

    // Brings the canvas up to date for drawing or hit testing: the root rectangle follows the screen,
    // dirty layouts are rebuilt, and the list of graphics in drawing order is made.
    void Refresh();
    struct Item {
        Graphic* graphic;
        float alpha;
        int clip;            // index into clips, -1 when not clipped
        bool draw;           // false for the graphic of a Mask that hides it
        bool blocksRaycasts;
    };
    // Valid after Refresh until the hierarchy changes.
    const std::vector<Item>& items() const { return items_; }
    // The clip rectangle of an item, in screen pixels with the origin at the bottom-left.
    Rect ClipRect(int clip);

    // Rebuilds every layout marked dirty now (instead of before the next draw).
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    // Root canvases follow the screen size and their camera every frame.
    void Update() override { UpdateRootRect(); }
    bool WantsUpdate() const override { return true; }
    void OnDisable() override;

private:
    struct State {
        float alpha = 1;
        int clip = -1;
        bool blocks = true;
        bool interactable = true;
    };
    struct Clip {
        RectTransform* rect;
        int parent;
        bool computed = false;
        Rect screen;
    };
    // What a walk learnt of the tree, replayed while the tree stays as it was: each object that carries
    // UI behaviours, in walking order, with the nearest such object above it, so that a frame re-reads
    // only the values that change without the tree changing (groups' alpha, masks, sorting, widget states).
    struct Node {
        int parent;  // index in nodes_, -1 under the canvas's own state
        uint32_t first, count;  // range in behaviours_
        bool self;   // the canvas's own object
        RectTransform* clipRect;  // the rectangle of a mask on the object, or null
        bool stopped;  // a nested canvas with its own sorting: nothing below it was walked
    };
    void UpdateRootRect();
    void Walk(GameObject& go, State st, bool self, int parentNode);
    // Replays the recorded walk; false when the tree changed meanwhile (then the caller walks afresh).
    bool Replay(const State& start);
    // The per-frame part of a walk for one object's behaviours: returns false when a nested canvas with
    // its own sorting stops the walk there.
    bool Visit(UIBehaviour* const* behaviours, uint32_t count, State& st, bool self);
    Rect ScreenBounds(RectTransform& rt) const;

    float scaleFactor_ = 1;
    bool registered_ = false;
    std::vector<Item> items_;
    std::vector<Clip> clips_;
    std::vector<Node> nodes_;
    std::vector<UIBehaviour*> behaviours_;
    std::vector<State> nodeStates_;
    std::vector<uint8_t> nodeSkipped_;
    uint64_t walkedHierarchy_ = 0;  // Object::hierarchyVersion() of the recorded walk, 0: none
};

}  // namespace dunmere::engine::ui
