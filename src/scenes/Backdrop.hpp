// The scene builders' names for the frame's backdrop builder and its content readers (frame/Backdrop.hpp).
#pragma once

#include "frame/Backdrop.hpp"

namespace dunmere::scenes {

using frame::AddSprite;
using frame::BuildBackdrop;
using frame::ReadVec2;

}  // namespace dunmere::scenes
