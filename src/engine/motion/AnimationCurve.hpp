// AnimationCurve is a designer-drawn function of time: keyframes with tangents, evaluated as cubic
// Hermite segments and held at the first and last key's values outside them.
#pragma once

#include <limits>
#include <vector>

namespace dunmere::engine::motion {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    // An infinite tangent makes the segment hold its left key's value (a step).
    static constexpr float Constant = std::numeric_limits<float>::infinity();
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // The value v all the time.
    static AnimationCurve Constant(float t0, float t1, float v);
    // Flat at both ends: eases out of v0 and into v1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Keeps the keys ordered by time; a key at the time of an existing key replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }

    // No keys: 0. One key, or a time outside the keys: the nearest end key's value.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace dunmere::engine::motion
