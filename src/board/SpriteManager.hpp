// SpriteManager gives the pictures of items, currencies, materials and story characters, and the
// colour of the tile an item of a tier lies on. It reads its tables from content when it is created.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "board/BoardIds.hpp"
#include "data/SpriteData.hpp"
#include "engine/Math.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board {

class SpriteManager : public frame::SerializedManager<SpriteManager> {
public:
    inline static const std::string SPRITE_TABLE = "board/sprites.json";

    // Scene data; read from SPRITE_TABLE at creation unless `loaded` is set by the scene (tests).
    data::GamePlayCategorySpriteDataSO categorySpriteDataSO;
    data::CurrencySpriteData currencySpriteDataSO;
    data::MaterialSpriteData materialSpriteData;
    data::BuildingHeroSpriteData buildingHeroSpriteData;
    // Tile colours by tier (tier n is entry n - 1; later tiers take the last).
    std::vector<engine::Color> tierColours;
    bool loaded = false;

    // The empty name (none) when the category has no table or the tier is outside it.
    std::string GetItemSprite(ItemId itemId) const;
    std::string GetCurrencySprite(int32_t currencyId) const;
    std::string GetMaterialSprite(int32_t materialId) const;
    std::string GetBuildingHeroSprite(int32_t characterId) const;
    engine::Color GetTierColour(int32_t tier) const;

    // Reads the table file into this manager's fields; false (with a log line) when it is missing or bad.
    bool LoadTables(const std::string& text);

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void InitCategorySpriteDict();
    std::unordered_map<int32_t, const data::CategorySpriteDataSO*> categorySpriteDatas_;
};

}  // namespace dunmere::board
