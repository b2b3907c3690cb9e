// Image draws a sprite in its rectangle: simple, nine-sliced, or filled (progress bars, timers), and
// reports the sprite's size to layouts.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace dunmere::engine::ui {

class Image : public Graphic, public ILayoutElement {
public:
    // "" draws a plain quad in `color`; "emoji:..." and PNG names as DrawCommand describes.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);
    ImageType type = ImageType::Simple;
    // Sliced: the sprite's border in source pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

    // Makes the rectangle the sprite's native size.
    void SetNativeSize();

    void Populate(DrawList& out, const GraphicContext& ctx) override;
    uint64_t ContentHash() const override;
    float minSize(Axis) const override { return 0; }
    float preferredSize(Axis axis) const override;

private:
    std::string sprite_;
    uint64_t spriteHash_ = std::hash<std::string>{}(std::string());  // of sprite_, kept with it
    float fillAmount_ = 1;
};

}  // namespace dunmere::engine::ui
