// SpriteRenderer draws one sprite in the world, centred on its object. Its world size is the sprite's
// native size divided by pixelsPerUnit, unless a size is set (always used when sliced), and it follows
// the object's position, rotation and scale (a negative scale flips it).
#pragma once

#include <array>
#include <string>

#include "engine/world2d/Renderer2D.hpp"

namespace dunmere::engine::world2d {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer2D {
public:
    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{};               // world units; {0,0} in Simple mode means the native size
    float pixelsPerUnit = 100;
    std::array<float, 4> sliceBorder{0, 0, 0, 0};  // left, bottom, right, top in sprite pixels (sliced)

    // "emoji:🍎" from the emoji font, another name for a PNG under content/sprites/, or "" for a plain
    // quad of color.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);

    // The world size before the object's scale.
    Vec2 WorldSize() const;

    bool WorldBounds(const Pose2D& pose, Rect& out) const override;
    void Draw(const Pose2D& pose, DrawContext& context) override;

protected:
    LookChange LookChanged() override;

private:
    struct Look {
        uint64_t sprite = 0;  // spriteVersion_
        Color color;
        bool flipX = false, flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vec2 size{};
        float pixelsPerUnit = 0;
        std::array<float, 4> sliceBorder{};
        bool operator==(const Look&) const = default;
    };

    std::string sprite_;
    uint64_t spriteVersion_ = 1;  // changes with sprite_
    Look kept_;  // as read at the last LookChanged
    mutable Vec2 nativeSize_{};
    mutable bool nativeKnown_ = false;  // asked lazily: the art provider may be installed after building
};

}  // namespace dunmere::engine::world2d
