#include "engine/Transform.hpp"

#include <cmath>

#include "engine/GameObject.hpp"

namespace dunmere::engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 s = lossyScale();
    const float r = rotation() * Pi / 180.f;
    const float c = std::cos(r), sn = std::sin(r);
    const float x = local.x * s.x, y = local.y * s.y;
    const Vec3 origin = position();
    return {origin.x + x * c - y * sn, origin.y + x * sn + y * c, origin.z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 origin = position();
    const Vec3 s = lossyScale();
    const float r = -rotation() * Pi / 180.f;
    const float c = std::cos(r), sn = std::sin(r);
    const float dx = world.x - origin.x, dy = world.y - origin.y;
    const float x = dx * c - dy * sn, y = dx * sn + dy * c;
    return {s.x != 0 ? x / s.x : 0.f, s.y != 0 ? y / s.y : 0.f, world.z - origin.z};
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

}  // namespace dunmere::engine
