/*
 * Collects the keys that read into a separate list and replaces the curve only at the end, so the
 * caller's curve is never left half filled.
 */
#include "data/CurveContent.hpp"

#include <vector>

namespace dunmere::data {

bool ReadCurve(const ContentValue& keys, engine::motion::AnimationCurve& curve) {
    std::vector<engine::motion::Keyframe> read;
    for (const ContentValue& key : keys.Elements()) {
        std::vector<float> numbers;
        if (!key.Read(numbers)) continue;
        // Two numbers leave the Keyframe's tangents at their defaults; three, as in [0, 1, 2],
        // match neither form and drop the key.
        if (numbers.size() != 2 && numbers.size() != 4) {
            key.Error("expected [time, value] or [time, value, inTangent, outTangent]; the key is left out");
            continue;
        }
        engine::motion::Keyframe k;
        k.time = numbers[0];
        k.value = numbers[1];
        if (numbers.size() == 4) {
            k.inTangent = numbers[2];
            k.outTangent = numbers[3];
        }
        read.push_back(k);
    }
    if (read.empty()) return false;
    curve = engine::motion::AnimationCurve(std::move(read));
    return true;
}

}  // namespace dunmere::data
