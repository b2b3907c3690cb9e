/*
 * Answers hit tests for a graphic and converts its RectTransform into the placement fields of a
 * DrawCommand. FillQuad is the shared step for derived classes, which add their own content to the
 * command afterwards.
 */
#include "engine/ui/Graphic.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::engine::ui {

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

float Graphic::FillQuad(DrawCommand& cmd, const GraphicContext& ctx) const {
    RectTransform* rt = rectTransform();
    // Leaves the command untouched; the 0 tells the caller that there is nothing to draw.
    if (!rt) return 0;
    const Rect r = rt->rect();
    const Vec3 scale = rt->lossyScale();
    const float ppu = RectTransformUtility::PixelsPerUnit(ctx.camera);
    // Sizes stay positive and mirroring goes into the flips: width 100 at scale -2 and 1 pixel per
    // unit gives w = 200 with flipX set.
    const float w = std::fabs(r.width * scale.x) * ppu, h = std::fabs(r.height * scale.y) * ppu;
    const Vec2 at = RectTransformUtility::WorldToScreenPoint(ctx.camera, rt->position());
    const Vec2 pivot = rt->pivot();
    cmd.flipX = scale.x < 0;
    cmd.flipY = scale.y < 0;
    // The pivot within the drawn rectangle, measured from its top-left corner.
    const float px = cmd.flipX ? 1 - pivot.x : pivot.x;
    const float py = cmd.flipY ? pivot.y : 1 - pivot.y;
    cmd.pivot = {px, py};
    // Screen points count y from the bottom, dst from the top. On a 600 pixel high screen, a
    // 100x50 rectangle with pivot (0.5, 0) at (300, 200) has px = 0.5 and py = 1, so its corner is
    // (250, 350).
    cmd.dst = {at.x - px * w, float(Screen::height) - at.y - py * h, w, h};
    // Negated because the y axis now points down.
    cmd.rotation = -rt->rotation();
    cmd.color = {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * ctx.alpha};
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    return std::fabs(scale.y) * ppu;
}

}  // namespace dunmere::engine::ui
