/*
 * Looks up sprite names and tile colours from tables parsed out of content. LoadTables fills the
 * public tables, and InitCategorySpriteDict then indexes the category tables by id for
 * GetItemSprite. The index holds pointers into the table vector, so it has to be rebuilt after
 * each change to that vector. Lookups that find nothing fall back to an empty name or to white.
 */
#include "board/SpriteManager.hpp"


#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::board {

namespace {
// [r, g, b] or [r, g, b, a] in 0..255; a component that does not read keeps the default colour's.
engine::Color ReadColour(const data::ContentValue& j) {
    engine::Color c;
    if (!j.IsArray() || j.Elements().size() < 3) {
        j.Error("expected [r, g, b] or [r, g, b, a]; white is used");
        return c;
    }
    // Alpha starts at 255, so a three-part colour is opaque: [255, 128, 0] becomes about (1, 0.5,
    // 0, 1).
    float rgba[4] = {c.r * 255.f, c.g * 255.f, c.b * 255.f, 255.f};
    for (size_t i = 0; i < 4; ++i) j[i].Read(rgba[i]);
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}
}  // namespace

bool SpriteManager::LoadTables(const std::string& text) {
    const auto file = data::ContentReader::Parse(text, SPRITE_TABLE, "no item sprites are drawn");
    // Checked before anything is cleared, so text that does not parse leaves the earlier tables in
    // place.
    if (!file.Ok()) return false;
    const data::ContentValue j = file.Root();
    categorySpriteDataSO.spriteDatas.clear();
    for (const data::ContentValue& entry : j["categories"].Elements()) {
        data::CategorySpriteDataSO table;
        entry.ReadMember("categoryId", table.categoryId);
        entry.ReadMember("spriteDatas", table.spriteDatas);
        categorySpriteDataSO.spriteDatas.push_back(std::move(table));
    }
    currencySpriteDataSO = {};
    j.ReadMember("currencies", currencySpriteDataSO.spriteData);
    materialSpriteData = {};
    j.ReadMember("materials", materialSpriteData.spriteData);
    buildingHeroSpriteData = {};
    j.ReadMember("characters", buildingHeroSpriteData.spriteData);
    tierColours.clear();
    for (const data::ContentValue& colour : j["tierColours"].Elements()) tierColours.push_back(ReadColour(colour));
    loaded = true;
    InitCategorySpriteDict();
    return true;
}

void SpriteManager::OnManagerAwake() {
    if (!loaded)
        if (auto text = data::ReadContentFile(SPRITE_TABLE, "sprite table")) LoadTables(*text);
    // Also needed when the scene supplied the tables, because LoadTables, which builds the index,
    // is then skipped.
    InitCategorySpriteDict();
}

// emplace does not overwrite, so the first table of a category stays in use.
void SpriteManager::InitCategorySpriteDict() {
    categorySpriteDatas_.clear();
    for (const auto& table : categorySpriteDataSO.spriteDatas)
        if (!categorySpriteDatas_.emplace(table.categoryId, &table).second)
            spdlog::error("sprite table: category {} has two tables; the second is left out", table.categoryId);
}

std::string SpriteManager::GetItemSprite(ItemId itemId) const {
    auto it = categorySpriteDatas_.find(itemId.categoryId);
    return it == categorySpriteDatas_.end() ? std::string() : it->second->GetSprite(itemId.tier);
}

std::string SpriteManager::GetCurrencySprite(int32_t currencyId) const {
    std::string sprite;
    currencySpriteDataSO.TryToGetSprite(currencyId, sprite);
    return sprite;
}

std::string SpriteManager::GetMaterialSprite(int32_t materialId) const {
    std::string sprite;
    materialSpriteData.TryToGetSprite(materialId, sprite);
    return sprite;
}

std::string SpriteManager::GetBuildingHeroSprite(int32_t characterId) const {
    std::string sprite;
    buildingHeroSpriteData.TryToGetSprite(characterId, sprite);
    return sprite;
}

engine::Color SpriteManager::GetTierColour(int32_t tier) const {
    if (tierColours.empty() || tier < 1) return engine::Color::White();
    // With three colours, tier 1 takes entry 0 and tier 7 takes entry min(7, 3) - 1 = 2. The guard
    // above keeps tier 0 from wrapping round to a huge index.
    return tierColours[std::min(size_t(tier), tierColours.size()) - 1];
}

}  // namespace dunmere::board
