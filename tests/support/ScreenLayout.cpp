/*
 * Measures laid-out widgets and collects the paths of those that break a layout rule. Two
 * recursive walks do the collecting, one comparing graphics with the window in pixels, the other
 * comparing texts with their own rectangles in canvas units. Both skip an inactive object with its
 * whole subtree and append to one list, parents before children, so an empty result means nothing
 * was found.
 */
#include "ScreenLayout.hpp"

#include <algorithm>

#include "engine/Assets.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::support {

engine::Rect ScreenRectOf(const engine::GameObject& widget) {
    auto* rect = engine::ui::RectTransform::Of(widget);
    if (!rect) return {};
    const auto* canvas = widget.GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    // The bounds start inside out, so the first corner replaces both; taking the extremes of the
    // corners also gives an upright box for a rotated widget.
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const engine::Vec3& corner : rect->GetWorldCorners()) {
        const engine::Vec2 p = camera ? camera->WorldToScreenPoint(corner).XY() : corner.XY();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

namespace {

std::string PathOf(const engine::GameObject& g, const engine::GameObject& root) {
    std::string path = g.name();
    // The root's name is left out of its descendants' paths: a Label in a Panel directly under the
    // root gives "Panel/Label".
    for (const engine::GameObject* p = g.parent(); p && p != &root; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void Walk(const engine::GameObject& g, const engine::GameObject& root, engine::Rect clip, std::vector<std::string>& out) {
    if (!g.activeInHierarchy()) return;
    const engine::Rect drawn = ScreenRectOf(g);
    const engine::Rect window{0, 0, float(engine::Screen::width), float(engine::Screen::height)};
    const engine::Rect visible = drawn.Intersect(clip);
    const auto* graphic = g.GetComponent<engine::ui::Graphic>();
    // The part left after clipping is tested, so a row scrolled out of its mask does not count. In
    // a window 540 wide, a right edge at 541 passes and one at 542 is reported.
    if (graphic && graphic->enabled() && graphic->color.a > 0 && visible.width > 0.5f && visible.height > 0.5f &&
        (visible.x < window.x - 1 || visible.y < window.y - 1 || visible.xMax() > window.xMax() + 1 ||
         visible.yMax() > window.yMax() + 1))
        out.push_back(PathOf(g, root));
    // Narrowed only after the object's own graphic is tested, and on a by-value copy, so a mask
    // limits its descendants but not its siblings.
    if (g.GetComponent<engine::ui::Mask>() || g.GetComponent<engine::ui::RectMask2D>()) clip = clip.Intersect(drawn);
    for (const auto& child : g.children()) Walk(*child, root, clip, out);
}

void WalkTexts(const engine::GameObject& g, const engine::GameObject& root, float margin, std::vector<std::string>& out) {
    if (!g.activeInHierarchy()) return;
    auto* text = g.GetComponent<engine::ui::Text>();
    auto* rect = engine::ui::RectTransform::Of(g);
    if (text && text->enabled() && rect && !engine::ui::Text::StripTags(text->text()).empty()) {
        const engine::Rect box = rect->rect();
        // Canvas units throughout: one pixel per unit.
        const float size = text->FittedFontSize(1);
        const engine::Vec2 m = engine::Assets::MeasureText(engine::ui::Text::StripTags(text->text()), size,
                                                           text->wrap ? box.width : 0, text->bold);
        bool bad = m.x > box.width + 0.5f || m.y > box.height + 0.5f;
        const engine::GameObject* plate = g.parent();
        if (plate && plate->GetComponent<engine::ui::Button>()) {
            const engine::Rect outer = engine::ui::RectTransform::Of(*plate)->rect();
            // The label's corners go through world space into the plate's, because the two
            // rectangles are each in their own local coordinates.
            const engine::Vec3 low = rect->TransformPoint({box.x, box.y, 0}), high = rect->TransformPoint({box.xMax(), box.yMax(), 0});
            const engine::Vec3 inLow = engine::ui::RectTransform::Of(*plate)->InverseTransformPoint(low);
            const engine::Vec3 inHigh = engine::ui::RectTransform::Of(*plate)->InverseTransformPoint(high);
            // With a margin of 8 and a plate from -100 to 100, the label's rectangle must stay
            // within -92.5 and 92.5; height is not compared with the plate.
            bad = bad || inLow.x < outer.x + margin - 0.5f || inHigh.x > outer.xMax() - margin + 0.5f;
        }
        if (bad) out.push_back(PathOf(g, root) + " \"" + text->text() + "\"");
    }
    for (const auto& child : g.children()) WalkTexts(*child, root, margin, out);
}

}  // namespace

std::vector<std::string> LabelsThatDoNotFit(const engine::GameObject& root, float margin) {
    std::vector<std::string> out;
    WalkTexts(root, root, margin, out);
    return out;
}

std::vector<std::string> GraphicsOutsideTheWindow(const engine::GameObject& root) {
    std::vector<std::string> out;
    // The first clip is practically unbounded; starting from the window instead would cut off the
    // very overhang being looked for.
    Walk(root, root, {-1e9f, -1e9f, 2e9f, 2e9f}, out);
    return out;
}

}  // namespace dunmere::support
