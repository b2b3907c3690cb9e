/*
 * Turns a sprite and its settings into one quad. WorldSize feeds both the culling box and the
 * drawn quad, so the two agree on size.
 */
#include "engine/world2d/SpriteRenderer.hpp"

#include "engine/Assets.hpp"
#include "engine/world2d/DrawContext.hpp"

namespace dunmere::engine::world2d {

void SpriteRenderer::SetSprite(std::string name) {
    if (name == sprite_) return;
    sprite_ = std::move(name);
    nativeKnown_ = false;
    // Look compares this counter instead of the name, which spares a string comparison on each
    // ask.
    ++spriteVersion_;
}

Renderer2D::LookChange SpriteRenderer::LookChanged() {
    const Look now{spriteVersion_, color, flipX, flipY, drawMode, size, pixelsPerUnit, sliceBorder};
    // The kept look starts with sprite 0 and the version with 1, so the first ask answers Changed.
    if (now == kept_) return LookChange::Same;
    kept_ = now;
    return LookChange::Changed;
}

Vec2 SpriteRenderer::WorldSize() const {
    if (drawMode == SpriteDrawMode::Sliced || size.x != 0 || size.y != 0) return size;
    if (!nativeKnown_) {
        nativeSize_ = Assets::SpriteSize(sprite_);
        nativeKnown_ = true;
    }
    // A 200 by 100 pixel sprite at 100 pixels per unit measures 2 by 1 units; zero or negative
    // values fall back to 100.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    // Unknown art still takes a unit square, so its placeholder shows.
    if (nativeSize_.x <= 0 || nativeSize_.y <= 0) return {1, 1};
    return nativeSize_ / ppu;
}

bool SpriteRenderer::WorldBounds(const Pose2D& pose, Rect& out) const {
    if (color.a <= 0) return false;
    const Vec2 s = WorldSize();
    if (s.x == 0 || s.y == 0) return false;
    out = pose.BoundsOf({0, 0}, s);
    return true;
}

void SpriteRenderer::Draw(const Pose2D& pose, DrawContext& context) {
    const Vec2 s = WorldSize();
    DrawCommand& cmd = context.BeginQuad({pose.position.x, pose.position.y}, {s.x * pose.scale.x, s.y * pose.scale.y},
                                         pose.rotation);
    cmd.sprite = sprite_;
    cmd.color = color;
    // A flip and a negative scale cancel out: flipX with scale.x -1 gives false.
    cmd.flipX = flipX != (pose.scale.x < 0);
    cmd.flipY = flipY != (pose.scale.y < 0);
    if (drawMode == SpriteDrawMode::Sliced) {
        cmd.imageType = ImageType::Sliced;
        for (size_t i = 0; i < 4; ++i) cmd.sliceBorder[i] = sliceBorder[i];
    }
    context.EndQuad();
}

}  // namespace dunmere::engine::world2d
