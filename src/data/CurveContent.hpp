// Reading an animation curve from content: a list of keys, each [time, value] or [time, value, inTangent,
// outTangent].
#pragma once

#include "data/ContentReader.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::data {

// Reads the keys onto `curve`; a key that does not read is named in an error line and left out, and a list
// left without keys keeps the curve as it was. True when the curve was replaced.
bool ReadCurve(const ContentValue& keys, engine::motion::AnimationCurve& curve);

}  // namespace dunmere::data
