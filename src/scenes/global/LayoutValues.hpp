// Reading the vectors of layout and animation content: [x, y] and [x, y, z], each named in an error line
// and left at its default when it is not a list of that many numbers.
#pragma once

#include "data/ContentReader.hpp"
#include "engine/Math.hpp"

namespace dunmere::scenes::global {

void ReadVec(const data::ContentValue& json, engine::Vec2& out);
void ReadVec(const data::ContentValue& json, engine::Vec3& out);

}  // namespace dunmere::scenes::global
