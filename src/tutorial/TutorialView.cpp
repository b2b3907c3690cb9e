/*
 * Cuts holes in a dark overlay over moving targets and lays the frames and the gesture handle over
 * them. Each hole keeps a target callback; RefreshHighlight asks it for a screen rectangle, scales
 * and shifts that, then has LayOverlay cover the rest of the screen with dark images. Switching a
 * hole on or off refreshes at once, and Update repeats the refresh each frame while the overlay or
 * a hole is on. Rectangles stay in screen pixels until PlaceOver turns them into the root's units.
 * Hand and dialogue calls are passed on if those objects are set.
 */
#include "tutorial/TutorialView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "tutorial/TutorialClickActions.hpp"
#include "tutorial/TutorialDialogueView.hpp"
#include "tutorial/TutorialHand.hpp"

namespace dunmere::tutorial {

namespace {
size_t Index(HighlighterType type) { return static_cast<size_t>(type); }

// Acts only on a change of state, since the refresh calls this every frame for objects that mostly
// stay as they are. An unset reference is ignored.
void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

// The screen minus the holes, as rectangles: the screen is cut into bands at the holes' top and bottom
// edges, and each band into the stretches between the holes that cross it.
void Complement(const std::vector<engine::Rect>& holes, float width, float height, std::vector<engine::Rect>& out) {
    // On a 1080 x 1920 screen, a 200 x 100 hole at (400, 800) gives bands 0-800, 800-900 and
    // 900-1920. The middle one leaves stretches 0-400 and 600-1080, so four pieces come out.
    // Without holes the whole screen is one piece.
    out.clear();
    std::vector<float> ys{0, height};
    for (const auto& h : holes) {
        ys.push_back(std::clamp(h.y, 0.f, height));
        ys.push_back(std::clamp(h.yMax(), 0.f, height));
    }
    std::sort(ys.begin(), ys.end());
    // Holes that share an edge, or are clamped to the screen's border, give the same y twice; one
    // of each is enough.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<float, float>> spans;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const float y0 = ys[i], y1 = ys[i + 1];
        if (y1 <= y0) continue;
        spans.clear();
        for (const auto& h : holes)
            if (h.y < y1 && h.yMax() > y0) spans.emplace_back(std::max(0.f, h.x), std::min(width, h.xMax()));
        std::sort(spans.begin(), spans.end());
        float x = 0;
        for (const auto& [a, b] : spans) {
            if (a > x) out.push_back({x, y0, a - x, y1 - y0});
            // The maximum matters when holes overlap: after a span 100-500, a span 200-300 must
            // not pull x back to 300, or the rest of the first hole would be covered.
            x = std::max(x, b);
        }
        if (x < width) out.push_back({x, y0, width - x, y1 - y0});
    }
}
}  // namespace

TutorialView* TutorialView::Current() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<TutorialView>() : nullptr;
}

// --- Input blocker ---------------------------------------------------------------------------------------

void TutorialView::EnableInputBlocker() { SetShown(hiddenInpurBlocker, true); }
void TutorialView::DisableInputBlocker() { SetShown(hiddenInpurBlocker, false); }
bool TutorialView::IsInputBlockerOn() const {
    const engine::GameObject* blocker = hiddenInpurBlocker.Get();
    return blocker && blocker->activeSelf();
}

// --- Overlay and holes ----------------------------------------------------------------------------------

void TutorialView::SetBlackBackground(bool value) {
    // The fade restarts only when the overlay goes from off to on, so a repeated call while it is
    // on causes no flicker.
    if (value && !overlayOn_) overlayFade_ = 0;
    overlayOn_ = value;
    SetShown(blackBackground, value);
    LayOverlay();
}

void TutorialView::ShowHighlighter(HighlighterType type, ScreenRectSource target, engine::Vec2 scale, engine::Vec2 offset) {
    Hole& hole = holes_[Index(type)];
    hole.shown = true;
    hole.target = std::move(target);
    hole.scale = scale;
    hole.offset = offset;
    RefreshHighlight();
}

void TutorialView::DeactiveHighlighter(HighlighterType type) {
    Hole& hole = holes_[Index(type)];
    if (!hole.shown) return;
    // Resetting the whole entry also drops the target callback and its captures, along with the
    // last rectangle.
    hole = Hole{};
    SetShown(highlighters[Index(type)], false);
    RefreshHighlight();
}

bool TutorialView::IsHighlighterShown(HighlighterType type) const { return holes_[Index(type)].shown; }

bool TutorialView::HighlighterScreenRect(HighlighterType type, engine::Rect& out) const {
    const Hole& hole = holes_[Index(type)];
    // A hole that was asked for but whose target can't be located now also gives false, and out is
    // left as it was.
    if (!hole.shown || !hole.found) return false;
    out = hole.screen;
    return true;
}

bool TutorialView::ReachesBoard() const {
    // This goes by what was asked for, not by whether the target was found this frame.
    return IsHighlighterShown(HighlighterType::BoardHighlighter) || IsHighlighterShown(HighlighterType::FakeHighlighter);
}

void TutorialView::Update() {
    // Unscaled time keeps the fade going while the game's time scale is 0. A frame of 0.03 s adds
    // 0.1, so the fade takes about ten such frames.
    if (overlayOn_ && overlayFade_ < 1)
        overlayFade_ = std::min(1.f, overlayFade_ + static_cast<float>(engine::Time::unscaledDeltaTime) / OVERLAY_FADE_SECONDS);
    if (overlayOn_ || std::any_of(holes_.begin(), holes_.end(), [](const Hole& h) { return h.shown; })) RefreshHighlight();
}

void TutorialView::RefreshHighlight() {
    const float units = UnitsPerPixel();
    bool any = false;
    engine::Rect all{};
    for (size_t i = 0; i < holes_.size(); ++i) {
        Hole& hole = holes_[i];
        engine::Rect r{};
        // A target that can't be located hides its frame and closes its hole, but shown stays set,
        // so the hole returns once the target is found again.
        hole.found = hole.shown && hole.target && hole.target(r);
        SetShown(highlighters[i], hole.found);
        if (!hole.found) continue;
        // The offset is in canvas units and the rectangle in pixels: at 0.5 units per pixel, an
        // offset of 10 moves the hole 20 pixels. A scale that isn't positive falls back to 1 to
        // avoid a division by zero.
        const engine::Vec2 c = r.Center() + hole.offset * (units > 0 ? 1 / units : 1);
        const float w = r.width * hole.scale.x, h = r.height * hole.scale.y;
        // Scaling works about the centre: a target 100 wide at x 50 with scale 1.2 becomes 120
        // wide at x 40.
        hole.screen = {c.x - w / 2, c.y - h / 2, w, h};
        if (auto* frame = highlighters[i].Get())
            if (auto* rect = engine::ui::RectTransform::Of(*frame)) PlaceOver(*rect, hole.screen);
        if (!any) {
            all = hole.screen;
            any = true;
        } else {
            // The handle covers the box around all found holes, including the space between them:
            // holes at x 100-200 and 500-600 give a handle from 100 to 600.
            const float x0 = std::min(all.x, hole.screen.x), y0 = std::min(all.y, hole.screen.y);
            const float x1 = std::max(all.xMax(), hole.screen.xMax()), y1 = std::max(all.yMax(), hole.screen.yMax());
            all = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    SetShown(highlighterHandle, any);
    if (any)
        if (auto* handle = highlighterHandle.Get())
            if (auto* rect = engine::ui::RectTransform::Of(*handle)) PlaceOver(*rect, all);
    LayOverlay();
}

void TutorialView::LayOverlay() {
    if (!overlayOn_) {
        for (const auto& piece : overlayPieces) SetShown(engine::Ref<engine::GameObject>(piece ? &piece->gameObject() : nullptr), false);
        return;
    }
    std::vector<engine::Rect> holes;
    // Whole pixels: pieces that meet on a fraction of a pixel would show a seam there.
    for (const Hole& hole : holes_)
        if (hole.found) {
            // Both edges are rounded and the size is taken from them. For x 10.4 and width 20.3
            // the edges are 10 and 31, so the width is 21; rounding the width alone would give 20
            // and move the right edge.
            const float x0 = std::round(hole.screen.x), y0 = std::round(hole.screen.y);
            holes.push_back({x0, y0, std::round(hole.screen.xMax()) - x0, std::round(hole.screen.yMax()) - y0});
        }
    static thread_local std::vector<engine::Rect> pieces;
    Complement(holes, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height), pieces);
    engine::Color colour = overlayColor;
    // Halfway through the fade, the default colour and overlayAlpha give 1 * 0.95 * 0.5 = 0.475.
    colour.a = overlayColor.a * overlayAlpha * overlayFade_;
    for (size_t i = 0; i < overlayPieces.size(); ++i) {
        engine::ui::Image* image = overlayPieces[i].Get();
        if (!image) continue;
        // Images are matched to pieces by index, and those beyond the number of pieces are
        // switched off. The number changes as holes appear, overlap or reach the border.
        const bool used = i < pieces.size();
        if (image->gameObject().activeSelf() != used) image->gameObject().SetActive(used);
        if (!used) continue;
        image->color = colour;
        if (auto* rect = engine::ui::RectTransform::Of(image->gameObject())) PlaceOver(*rect, pieces[i]);
    }
}

// --- Actions of the highlight -------------------------------------------------------------------------------

void TutorialView::OnHighLighterClick() {
    // The view holds a plain pointer and doesn't own the action, so it must be cleared before the
    // action is destroyed.
    if (BaseClickAction* action = clickAction) action->OnClick();
}

void TutorialView::OnHighLighterDragEnd() {
    if (onDragEnd) {
        auto action = onDragEnd;  // the action may clear or replace itself
        action();
    }
}

// --- Hand and dialogue ----------------------------------------------------------------------------------

void TutorialView::PlayHandTapAnimation(ScreenRectSource target, engine::Vec2 offset, engine::Vec2 scale, float rotation) {
    if (auto* hand = tutorialHand.Get()) hand->PlayTapAnimation(std::move(target), offset, scale, rotation);
}

void TutorialView::PlayHandMoveAnimation(ScreenRectSource start, ScreenRectSource end, engine::Vec2 offset) {
    if (auto* hand = tutorialHand.Get()) hand->PlayHandMoveAnimation(std::move(start), std::move(end), offset);
}

void TutorialView::StopHandAnimation() {
    if (auto* hand = tutorialHand.Get()) hand->StopAnimation();
}

void TutorialView::ShowDialogueView(engine::Vec2 location, const std::string& text) {
    if (auto* bubble = tutorialDialogueView.Get()) bubble->ShowView(location, text);
}

void TutorialView::HideDialogueView() {
    if (auto* bubble = tutorialDialogueView.Get()) bubble->HideView();
}

// --- Placement --------------------------------------------------------------------------------------------

engine::Vec2 TutorialView::ScreenToLocal(engine::Vec2 screen) {
    auto* root = engine::ui::RectTransform::Of(gameObject());
    // Without a root rectangle the point comes back unchanged, which makes UnitsPerPixel 1.
    if (!root) return screen;
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    engine::Vec2 local{};
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screen, canvas ? canvas->eventCamera() : nullptr,
                                                                          local);
    return local;
}

float TutorialView::UnitsPerPixel() {
    // Measures how far two points 100 pixels apart lie in local space: 50 units between them means
    // 0.5 units per pixel. Only the x axis is measured, yet PlaceOver uses the result for heights
    // too, so the canvas must scale evenly.
    const engine::Vec2 a = ScreenToLocal({0, 0}), b = ScreenToLocal({100, 0});
    return (b.x - a.x) / 100;
}

void TutorialView::PlaceOver(engine::ui::RectTransform& child, const engine::Rect& screen) {
    const float units = UnitsPerPixel();
    // Both anchors sit on the root's centre, so the size delta is the child's full size and not an
    // addition to a stretched one. At 0.5 units per pixel, a rectangle 200 pixels wide becomes 100
    // units.
    child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child.SetSizeDelta({screen.width * units, screen.height * units});
    child.SetAnchoredPosition(ScreenToLocal(screen.Center()));
}

}  // namespace dunmere::tutorial
