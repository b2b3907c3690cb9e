/*
 * Looks up sprite names by tier or by id and answers a miss with the empty name.
 */
#include "data/SpriteData.hpp"

namespace dunmere::data {

std::string CategorySpriteDataSO::GetSprite(int tier) const {
    if (tier <= 0 || tier > static_cast<int>(spriteDatas.size())) return {};
    return spriteDatas[size_t(tier - 1)];
}

bool IdSpriteData::TryToGetSprite(int32_t id, std::string& sprite) const {
    auto it = spriteData.find(id);
    // Written on a miss too, so no earlier name stays in `sprite`.
    sprite = it == spriteData.end() ? std::string() : it->second;
    return it != spriteData.end();
}

}  // namespace dunmere::data
