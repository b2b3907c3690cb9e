// The clips of the town's animators, from content: each clip poses some of a holder's pictures along
// curves over its length.
//
//   [{"name": "Show", "length": 0.5, "tracks": [{"target": -1, "scale": [[0, 0.2], [0.6, 1.1], [1, 1]]},
//                                            {"target": 1, "alpha": [[0, 0], [1, 1]], "y": [[0, -0.4], [1, 0]]}]}]
//
// target -1 is the holder itself and 0, 1, ... its pictures in order; x and y are offsets from the rest
// place, scale, scaleX and scaleY multiply the rest scale, rotation adds degrees and alpha multiplies the
// rest alpha. The rest values are those the holder and its pictures have when the clips are added.
#pragma once

#include <vector>

#include "data/ContentReader.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::town::animation {

// The state the animator rests in until a clip plays: it poses nothing.
inline constexpr const char* REST_CLIP = "Rest";

// Adds the rest state and then one state per clip ("loop": true repeats it); a clip without a name, or a
// track whose target is not there, is left out with an error line, and a length beyond 0..30 s is bounded.
void AddClips(engine::motion::Animator& animator, const data::ContentValue& clips, engine::Transform& holder,
              const std::vector<engine::world2d::SpriteRenderer*>& pictures);

}  // namespace dunmere::town::animation
