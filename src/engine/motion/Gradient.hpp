// Gradient is a designer-drawn colour ramp over 0..1: colour keys and alpha keys, blended or stepped.
#pragma once

#include <vector>

#include "engine/Math.hpp"

namespace dunmere::engine::motion {

struct GradientColorKey {
    Color color;  // its alpha is ignored: alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode {
    Blend,  // linear mix between neighbouring keys
    Fixed,  // each key holds from the previous key's time up to its own
};

class Gradient {
public:
    GradientMode mode = GradientMode::Blend;

    // Keys may be given in any order; they are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // Outside the keys the nearest end key holds. No colour keys: white; no alpha keys: opaque.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace dunmere::engine::motion
