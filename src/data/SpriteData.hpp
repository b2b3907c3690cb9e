// The sprite tables of the board: item pictures by category and tier, the tile colours by tier, and the
// pictures of currencies, materials and story characters. A sprite is its name ("emoji:🍎" or a PNG
// under content/sprites/); the empty name is none.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::data {

class CategorySpriteDataSO {
public:
    int32_t categoryId = 0;
    std::vector<std::string> spriteDatas;  // tier n is entry n - 1
    // None for a tier of 0 or less or beyond the table.
    std::string GetSprite(int tier) const;
};

struct GamePlayCategorySpriteDataSO {
    std::vector<CategorySpriteDataSO> spriteDatas;
};

// A map of ids to sprites (currencies, materials, story characters).
struct IdSpriteData {
    std::map<int32_t, std::string> spriteData;
    bool TryToGetSprite(int32_t id, std::string& sprite) const;
};
using CurrencySpriteData = IdSpriteData;
using MaterialSpriteData = IdSpriteData;
using BuildingHeroSpriteData = IdSpriteData;

}  // namespace dunmere::data
