#include "engine/world2d/DrawContext.hpp"

#include <cmath>

namespace dunmere::engine::world2d {

Rect DrawContext::ToScreen(const Rect& world) const {
    const Vec2 topLeft = ToScreen(Vec2{world.x, world.yMax()});
    return {topLeft.x, topLeft.y, world.width / unitsPerPixel_, world.height / unitsPerPixel_};
}

DrawCommand& DrawContext::BeginQuad(Vec2 center, Vec2 size, float rotation) {
    const Vec2 c = ToScreen(center);
    const float w = std::abs(size.x) / unitsPerPixel_, h = std::abs(size.y) / unitsPerPixel_;
    DrawCommand& command = out_->commands.emplace_back();
    command.dst = {c.x - w / 2, c.y - h / 2, w, h};
    command.rotation = -rotation;  // counter-clockwise in a y-up world is clockwise in y-down pixels
    quadRotation_ = rotation;
    return command;
}

void DrawContext::EndQuad() {
    if (mode_ == MaskMode::Free) {
        ClipLast(nullptr);
        return;
    }
    std::vector<DrawCommand>& list = out_->commands;
    Rect box = list.back().dst;
    if (quadRotation_ != 0) {
        const float r = quadRotation_ * Pi / 180.f;
        const Vec2 c = box.Center();
        const float w = box.width, h = box.height;
        const float ex = (w * std::abs(std::cos(r)) + h * std::abs(std::sin(r))) / 2;
        const float ey = (w * std::abs(std::sin(r)) + h * std::abs(std::cos(r))) / 2;
        box = {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
    }
    const Rect& m = clip_;
    if (mode_ == MaskMode::Inside) {
        if (box.Overlaps(m))
            ClipLast(&m);
        else
            list.pop_back();  // nothing of it shows inside the mask
        return;
    }
    // Outside a mask: the screen outside one rectangle is four bands; the quad is drawn once per band
    // it reaches, each clipped to its band.
    if (!box.Overlaps(m)) {
        ClipLast(nullptr);
        return;
    }
    const Rect& v = viewport_;
    const Rect bands[4] = {{v.x, v.y, v.width, m.y - v.y},
                           {v.x, m.yMax(), v.width, v.yMax() - m.yMax()},
                           {v.x, m.y, m.x - v.x, m.height},
                           {m.xMax(), m.y, v.xMax() - m.xMax(), m.height}};
    const size_t first = list.size() - 1;
    int used = 0;
    for (const Rect& band : bands) {
        const Rect part = band.Intersect(box);
        if (part.width <= 0 || part.height <= 0) continue;
        if (used++ > 0) list.push_back(list[first]);
        ClipLast(&band);
    }
    if (used == 0) list.pop_back();
}

bool DrawContext::ClipLast(const Rect* clip) {
    // Without a mask the viewport is the only clip, and a full-screen camera needs none.
    if (!clip && clipToViewport_) clip = &viewport_;
    if (!clip) return true;
    if (clip->width <= 0 || clip->height <= 0) {
        out_->commands.pop_back();
        return false;
    }
    DrawCommand& command = out_->commands.back();
    command.clipped = true;
    command.clip = *clip;
    return true;
}

}  // namespace dunmere::engine::world2d
