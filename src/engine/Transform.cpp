/*
 * Composes world poses from the root down and keeps each until something it was made from differs.
 * Reads in world space go through worldPose(), which first brings the parent's pose up to date,
 * then compares versions and local values; SetPosition goes the other way, through the parent's
 * inverse. An outermost FrozenPoses scope sets one static stamp shared by all transforms, and a
 * pose carrying it is returned unchecked.
 */
#include "engine/Transform.hpp"

#include <cmath>

#include "engine/GameObject.hpp"

namespace dunmere::engine {

uint64_t Transform::frozenStamp_ = 0;

namespace {
// Counts up without reuse, so a new outermost scope never matches a stamp left from an earlier
// one.
uint64_t& FreezeCounter() {
    static uint64_t counter = 0;
    return counter;
}
}  // namespace

Transform::FrozenPoses::FrozenPoses() : previous_(frozenStamp_) {
    // A scope inside another keeps the outer one's poses.
    if (!previous_) frozenStamp_ = ++FreezeCounter();
}

Transform::FrozenPoses::~FrozenPoses() { frozenStamp_ = previous_; }

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

const Transform::WorldPose& Transform::worldPose() const {
    if (frozenStamp_ && poseStamp_ == frozenStamp_) return pose_;
    const Transform* up = parent();
    const WorldPose* q = up ? &up->worldPose() : nullptr;
    // Must be read after up->worldPose(), which may have just renewed the version.
    const uint64_t upVersion = up ? up->poseVersion_ : 0;
    poseStamp_ = frozenStamp_;
    if (poseVersion_ && upVersion == parentVersion_ && localPosition == keptPosition_ && localRotation == keptRotation_ &&
        localScale == keptScale_)
        return pose_;
    WorldPose p;
    if (q) {
        // With the parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) scales to
        // (2, 0), turns to (0, 2) and lands at (10, 2).
        const float x = localPosition.x * q->scale.x, y = localPosition.y * q->scale.y;
        p.position = {q->position.x + x * q->cos - y * q->sin, q->position.y + x * q->sin + y * q->cos,
                      q->position.z + localPosition.z};
        p.rotation = q->rotation + localRotation;
        p.scale = q->scale.Scale(localScale);
    } else {
        p.position = localPosition;
        p.rotation = localRotation;
        p.scale = localScale;
    }
    // Most objects are not turned: they skip the trigonometry (cos 0 and sin 0 are exact anyway).
    if (p.rotation != 0) {
        const float r = p.rotation * Pi / 180.f;
        p.cos = std::cos(r);
        p.sin = std::sin(r);
    }
    pose_ = p;
    static uint64_t versions = 0;
    poseVersion_ = ++versions;
    parentVersion_ = upVersion;
    keptPosition_ = localPosition;
    keptRotation_ = localRotation;
    keptScale_ = localScale;
    return pose_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const WorldPose& p = worldPose();
    const Vec3 origin = p.position;
    const Vec3 s = p.scale;
    const float r = -p.rotation * Pi / 180.f;
    const float c = std::cos(r), sn = std::sin(r);
    const float dx = world.x - origin.x, dy = world.y - origin.y;
    const float x = dx * c - dy * sn, y = dx * sn + dy * c;
    // An axis scaled to 0 has no inverse and gives 0 instead of dividing.
    return {s.x != 0 ? x / s.x : 0.f, s.y != 0 ? y / s.y : 0.f, world.z - origin.z};
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

}  // namespace dunmere::engine
