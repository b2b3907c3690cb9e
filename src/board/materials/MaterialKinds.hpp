// Registers the material kinds (material items and material chests): their asset classes with the
// catalogue and their object templates with the item factory.
#pragma once

namespace dunmere::board::materials {

void RegisterMaterialKinds();

}  // namespace dunmere::board::materials
