// DrawContext turns world-space quads into the screen commands of one camera: y flipped to the
// DrawList's top-left origin, rotation made clockwise, and the clip of the camera's viewport and of the
// sprite masks applied.
#pragma once

#include "engine/Math.hpp"
#include "engine/Render.hpp"

namespace dunmere::engine {
class Camera;
}

namespace dunmere::engine::world2d {

class DrawContext {
public:
    const Camera& camera() const { return *camera_; }
    float PixelsPerUnit() const { return 1.f / unitsPerPixel_; }
    const Rect& worldView() const { return worldView_; }  // the world rectangle the camera sees
    // A world point in screen pixels, top-left origin.
    Vec2 ToScreen(Vec2 world) const {
        return {pixelRect_.x + pixelRect_.width / 2 + (world.x - cameraCenter_.x) / unitsPerPixel_,
                screenHeight_ - (pixelRect_.y + pixelRect_.height / 2 + (world.y - cameraCenter_.y) / unitsPerPixel_)};
    }
    // A world rectangle (lower-left corner and size) in screen pixels, top-left origin.
    Rect ToScreen(const Rect& world) const;

    // Adds a quad centred on a world point with a world size, turned counter-clockwise by degrees, and
    // returns it for the caller to fill in (sprite, colour, ...); EndQuad then applies the clip. The
    // command is made in place in the list, since this runs for every sprite of every frame.
    DrawCommand& BeginQuad(Vec2 center, Vec2 size, float rotation);
    void EndQuad();

private:
    friend class World2D;
    enum class MaskMode { Free, Inside, Outside };

    // Clips the last command; false when nothing of it is left.
    bool ClipLast(const Rect* clip);

    DrawList* out_ = nullptr;
    const Camera* camera_ = nullptr;
    Rect pixelRect_;  // bottom-left origin
    Vec2 cameraCenter_;
    float unitsPerPixel_ = 1;
    float screenHeight_ = 0;
    Rect worldView_;
    Rect viewport_;  // top-left origin
    bool clipToViewport_ = false;
    MaskMode mode_ = MaskMode::Free;
    Rect clip_;  // Inside: the masks' area within the viewport; Outside: the mask to leave out
    float quadRotation_ = 0;
};

}  // namespace dunmere::engine::world2d
