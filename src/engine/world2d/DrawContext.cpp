#include "engine/world2d/DrawContext.hpp"

#include <cmath>

namespace dunmere::engine::world2d {

Rect DrawContext::ToScreen(const Rect& world) const {
    const Vec2 topLeft = ToScreen(Vec2{world.x, world.yMax()});
    return {topLeft.x, topLeft.y, world.width / unitsPerPixel_, world.height / unitsPerPixel_};
}

void DrawContext::AddQuad(DrawCommand command, Vec2 center, Vec2 size, float rotation) {
    const Vec2 c = ToScreen(center);
    const float w = std::abs(size.x) / unitsPerPixel_, h = std::abs(size.y) / unitsPerPixel_;
    command.dst = {c.x - w / 2, c.y - h / 2, w, h};
    command.pivot = {0.5f, 0.5f};
    command.rotation = -rotation;  // counter-clockwise in a y-up world is clockwise in y-down pixels
    if (mode_ == MaskMode::Inside) {
        Push(std::move(command), &clip_);
        return;
    }
    if (mode_ == MaskMode::Free) {
        Push(std::move(command), nullptr);
        return;
    }
    // Outside a mask: the screen outside one rectangle is four bands; the quad is drawn once per band
    // it reaches, each clipped to its band.
    Rect box = command.dst;
    if (rotation != 0) {
        const float r = rotation * Pi / 180.f;
        const float ex = (w * std::abs(std::cos(r)) + h * std::abs(std::sin(r))) / 2;
        const float ey = (w * std::abs(std::sin(r)) + h * std::abs(std::cos(r))) / 2;
        box = {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
    }
    const Rect& m = clip_;
    if (!box.Overlaps(m)) {
        Push(std::move(command), nullptr);
        return;
    }
    const Rect& v = viewport_;
    const Rect bands[4] = {{v.x, v.y, v.width, m.y - v.y},
                           {v.x, m.yMax(), v.width, v.yMax() - m.yMax()},
                           {v.x, m.y, m.x - v.x, m.height},
                           {m.xMax(), m.y, v.xMax() - m.xMax(), m.height}};
    const Rect* last = nullptr;
    for (const Rect& band : bands) {
        const Rect part = band.Intersect(box);
        if (part.width <= 0 || part.height <= 0) continue;
        if (last) Push(DrawCommand(command), last);
        last = &band;
    }
    if (last) Push(std::move(command), last);
}

void DrawContext::Push(DrawCommand&& command, const Rect* clip) {
    // Without a mask the viewport is the only clip, and a full-screen camera needs none.
    if (!clip && clipToViewport_) clip = &viewport_;
    if (clip) {
        if (clip->width <= 0 || clip->height <= 0) return;
        command.clipped = true;
        command.clip = *clip;
    }
    out_->commands.push_back(std::move(command));
}

}  // namespace dunmere::engine::world2d
