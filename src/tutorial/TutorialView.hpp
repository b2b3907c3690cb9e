// TutorialView is the tutorial layer over the whole game: an invisible blocker of ordinary input while a
// tutorial runs, a dark overlay with holes over the highlighted targets (one hole per highlighter kind),
// the highlight handle that takes the taps and drags meant for the target, the pointing hand and the
// dialogue bubble. It is always present and never counts as an open popup; the tutorial pieces switch its
// parts on and off.
//
// Targets are followed every frame (a scrolled strip or a moved camera moves the hole and the hand with
// them). A tap on the handle runs the registered click action; a drag on it reaches the board and its end
// runs the registered drag-end action.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "frame/ui/BaseView.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::engine::ui {
class Image;
class RectTransform;
}  // namespace dunmere::engine::ui

namespace dunmere::tutorial {

class BaseClickAction;
class TutorialHand;
class TutorialDialogueView;

enum class HighlighterType { None = 0, UIHighlighter = 1, BoardHighlighter = 2, MetaHighlighter = 3, FakeHighlighter = 4 };

class TutorialView : public frame::ui::BaseView {
public:
    static constexpr float OVERLAY_FADE_SECONDS = 0.3f;

    TutorialView() {
        canAddInOpenView = false;  // a layer, not a popup: nothing waits for it to close
        enableBackButton = false;
        isUseEventSystem = false;
    }

    // The tutorial layer of the town and shared registry, or none.
    static TutorialView* Current();

    // --- Scene data ---
    engine::Ref<TutorialHand> tutorialHand;
    engine::Ref<TutorialDialogueView> tutorialDialogueView;
    engine::Ref<engine::GameObject> hiddenInpurBlocker;  // full-screen, takes every touch
    engine::Ref<engine::GameObject> blackBackground;     // parent of the overlay's pieces
    std::vector<engine::Ref<engine::ui::Image>> overlayPieces;  // dark rectangles around the holes
    std::array<engine::Ref<engine::GameObject>, 5> highlighters;  // the holes' frames, by kind
    engine::Ref<engine::GameObject> highlighterHandle;   // takes the taps and drags on the holes
    engine::Color overlayColor{0.05f, 0.04f, 0.1f, 1};
    float overlayAlpha = 0.95f;

    // --- Input blocker ---
    void EnableInputBlocker();
    void DisableInputBlocker();
    bool IsInputBlockerOn() const;

    // --- Overlay and holes ---
    // The overlay fades in when switched on; off, it hides at once.
    void SetBlackBackground(bool value);
    bool IsBlackBackgroundOn() const { return overlayOn_; }
    // Cuts the hole of that kind over the target: its size scaled by `scale`, moved by `offset` (canvas
    // units of the 1080 x 1920 layout).
    void ShowHighlighter(HighlighterType type, ScreenRectSource target, engine::Vec2 scale = {1, 1},
                         engine::Vec2 offset = {});
    void DeactiveHighlighter(HighlighterType type);
    bool IsHighlighterShown(HighlighterType type) const;
    // The hole of that kind on the screen now (false when it is not cut).
    bool HighlighterScreenRect(HighlighterType type, engine::Rect& out) const;
    // A board cell is lit: gestures on the handle reach the board.
    bool ReachesBoard() const;

    // --- Actions of the highlight ---
    void RegisterClickAction(BaseClickAction* action) { clickAction = action; }
    void ClearClickAction() { clickAction = nullptr; }
    void RegisterDragActions(std::function<void()> action) { onDragEnd = std::move(action); }
    void ClearEndAction() { onDragEnd = nullptr; }
    void OnHighLighterClick();
    void OnHighLighterDragEnd();
    BaseClickAction* clickAction = nullptr;
    std::function<void()> onDragEnd;

    // --- Hand and dialogue ---
    void PlayHandTapAnimation(ScreenRectSource target, engine::Vec2 offset, engine::Vec2 scale, float rotation);
    void PlayHandMoveAnimation(ScreenRectSource start, ScreenRectSource end, engine::Vec2 offset);
    void StopHandAnimation();
    void ShowDialogueView(engine::Vec2 location, const std::string& text);
    void HideDialogueView();

    // Canvas units of the view's root per screen pixel, and a screen point in the root's local space.
    engine::Vec2 ScreenToLocal(engine::Vec2 screen);
    float UnitsPerPixel();
    // Places a child anchored at the root's centre over a screen rectangle.
    void PlaceOver(engine::ui::RectTransform& child, const engine::Rect& screen);

    // Brings holes, overlay and handle up to date with their targets (every frame; also at once).
    void RefreshHighlight();

protected:
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    struct Hole {
        bool shown = false;
        ScreenRectSource target;
        engine::Vec2 scale{1, 1}, offset{};
        engine::Rect screen{};  // where it was cut last
        bool found = false;
    };
    void LayOverlay();

    std::array<Hole, 5> holes_{};
    bool overlayOn_ = false;
    float overlayFade_ = 1;  // 0..1 of the fade-in
};

}  // namespace dunmere::tutorial
