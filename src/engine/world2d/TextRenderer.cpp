/*
 * Draws a text as one quad whose box is either the set size or the measured extent of the text.
 * The measurement is cached, since culling and drawing both ask for it.
 */
#include "engine/world2d/TextRenderer.hpp"

#include <cmath>

#include "engine/Assets.hpp"
#include "engine/world2d/DrawContext.hpp"

namespace dunmere::engine::world2d {

Vec2 TextRenderer::BoxSize() const {
    if (size.x > 0 && size.y > 0) return size;
    // Only a new text or font size triggers measuring again.
    if (measuredText_ != text || measuredFontSize_ != fontSize) {
        // Measured at a pixel-like scale: font metrics are not linear at fractions of a unit.
        constexpr float Scale = 100;
        // A font size of 0.5 is measured at 50, and the result is divided by 100 to return to
        // world units.
        measured_ = Assets::MeasureText(text, fontSize * Scale) / Scale;
        measuredText_ = text;
        measuredFontSize_ = fontSize;
    }
    return measured_;
}

Renderer2D::LookChange TextRenderer::LookChanged() {
    if (kept_.text == text && kept_.fontSize == fontSize && kept_.color == color && kept_.alignment == alignment &&
        kept_.size == size && kept_.bold == bold)
        return LookChange::Same;
    // Keeping the new look makes a second ask answer Same until a field changes again.
    kept_ = {text, fontSize, color, alignment, size, bold};
    return LookChange::Changed;
}

bool TextRenderer::WorldBounds(const Pose2D& pose, Rect& out) const {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return false;
    out = pose.BoundsOf({0, 0}, BoxSize());
    return true;
}

void TextRenderer::Draw(const Pose2D& pose, DrawContext& context) {
    const Vec2 box = BoxSize();
    DrawCommand& cmd = context.BeginQuad({pose.position.x, pose.position.y}, {box.x * pose.scale.x, box.y * pose.scale.y},
                                         pose.rotation);
    cmd.kind = DrawKind::Text;
    cmd.text = text;
    cmd.color = color;
    cmd.align = alignment;
    cmd.bold = bold;
    cmd.wrap = size.x > 0;
    // Font size 0.5 at scale.y 2 and 100 pixels per unit gives 100; abs keeps it positive under a
    // negative scale.
    cmd.fontSize = fontSize * std::abs(pose.scale.y) * context.PixelsPerUnit();
    context.EndQuad();
}

}  // namespace dunmere::engine::world2d
