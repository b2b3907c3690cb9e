/*
 * Sorts colour and alpha keys separately and samples each list on its own, so the two may differ
 * in count and times. Evaluate joins the results into one Color, and Sample relies on the order
 * SetKeys leaves.
 */
#include "engine/motion/Gradient.hpp"

#include <algorithm>

namespace dunmere::engine::motion {
namespace {

// One lookup serves both key lists: the value at t as a mix of the two keys around it.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The end tests leave t strictly between the first and last times, so the scan stops inside
    // the list.
    size_t i = 1;
    while (keys[i].time < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (mode == GradientMode::Fixed) return get(b);
    // Here a.time < t <= b.time, so the divisor is above 0 even when keys share a time. Keys at
    // 0.2 and 0.6 give f = 0.25 at t = 0.3.
    const float f = (t - a.time) / (b.time - a.time);
    return get(a) + (get(b) - get(a)) * f;
}

struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so two colours given at the same time keep their order and form a hard edge there.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    const Rgb rgb = Sample(colorKeys_, t, mode, Rgb{1, 1, 1},
                           [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    const float a = Sample(alphaKeys_, t, mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace dunmere::engine::motion
