#include "board/input/InputServices.hpp"

namespace dunmere::board::input::services {

void PlayOnHoverAnimation(Cell& /*cell*/) {}
void StopOnHoverAnimation() {}
void SetActiveViewToDefaultInfo() {}

}  // namespace dunmere::board::input::services
