/*
 * Holds the sprite's name and settings, reports a preferred size to layouts and copies everything
 * into one draw command. SetSprite keeps the name and its hash in step, and ContentHash builds on
 * that hash.
 */
#include "engine/ui/Image.hpp"

#include <functional>

#include "engine/Assets.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {

void Image::SetSprite(std::string name) {
    // Setting the same name again costs no layout rebuild.
    if (name == sprite_) return;
    sprite_ = std::move(name);
    spriteHash_ = std::hash<std::string>{}(sprite_);
    SetLayoutDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || sprite_.empty()) return;
    const Vec2 s = Assets::SpriteSize(sprite_);
    // Without a usable size the rectangle keeps the one it has.
    if (s.x <= 0 || s.y <= 0) return;
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, s.x);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, s.y);
}

float Image::preferredSize(Axis axis) const {
    if (sprite_.empty()) return 0;
    // A sliced image asks only for room for its borders: {4, 6, 8, 2} gives 4 + 8 = 12 across and
    // 6 + 2 = 8 up.
    if (type == ImageType::Sliced) return axis == Axis::Horizontal ? border[0] + border[2] : border[1] + border[3];
    const Vec2 s = Assets::SpriteSize(sprite_);
    return axis == Axis::Horizontal ? s.x : s.y;
}

// The type is mixed in because preferredSize depends on it as well.
uint64_t Image::ContentHash() const { return spriteHash_ ^ (uint64_t(type) << 56); }

void Image::Populate(DrawList& out, const GraphicContext& ctx) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Sprite;
    const float pixelsPerUnit = FillQuad(cmd, ctx);
    // Zero when there is no RectTransform or the vertical scale is 0.
    if (pixelsPerUnit <= 0) return;
    cmd.sliceScale = pixelsPerUnit;
    cmd.sprite = sprite_;
    cmd.imageType = type;
    for (int i = 0; i < 4; ++i) cmd.sliceBorder[i] = border[i];
    cmd.fillMethod = fillMethod;
    cmd.fillAmount = fillAmount_;
    cmd.fillOrigin = fillOrigin;
    cmd.preserveAspect = preserveAspect;
    out.commands.push_back(std::move(cmd));
}

}  // namespace dunmere::engine::ui
