#include "engine/world2d/Pose2D.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::engine::world2d {
namespace {
// Most objects are not rotated: they skip the trigonometry.
void SetAngle(Pose2D& p) {
    if (p.rotation == 0) {
        p.cos = 1;
        p.sin = 0;
        return;
    }
    const float r = p.rotation * Pi / 180.f;
    p.cos = std::cos(r);
    p.sin = std::sin(r);
}
}  // namespace

Pose2D Pose2D::Of(const Transform& t) {
    // Gather the chain root-first without allocating; hierarchies deeper than this are not built by
    // the game, and fall back to the Transform's own getters.
    constexpr int MaxDepth = 32;
    const Transform* chain[MaxDepth];
    int n = 0;
    for (const GameObject* g = &t.gameObject(); g; g = g->parent()) {
        if (n == MaxDepth) {
            Pose2D p;
            p.position = t.position();
            p.rotation = t.rotation();
            const Vec3 s = t.lossyScale();
            p.scale = {s.x, s.y};
            SetAngle(p);
            return p;
        }
        chain[n++] = &g->transform();
    }
    Pose2D p;
    const Transform& root = *chain[n - 1];
    p.position = root.localPosition;
    p.rotation = root.localRotation;
    p.scale = {root.localScale.x, root.localScale.y};
    for (int i = n - 2; i >= 0; --i) {
        const Transform& c = *chain[i];
        SetAngle(p);
        const Vec2 at = p.TransformPoint({c.localPosition.x, c.localPosition.y});
        p.position = {at.x, at.y, p.position.z + c.localPosition.z};
        p.rotation += c.localRotation;
        p.scale = {p.scale.x * c.localScale.x, p.scale.y * c.localScale.y};
    }
    SetAngle(p);
    return p;
}

Rect Pose2D::BoundsOf(Vec2 center, Vec2 size) const {
    const Vec2 c = TransformPoint(center);
    const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
    const float ex = w * std::abs(cos) + h * std::abs(sin);
    const float ey = w * std::abs(sin) + h * std::abs(cos);
    return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

}  // namespace dunmere::engine::world2d
