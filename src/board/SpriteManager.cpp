#include "board/SpriteManager.hpp"


#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "data/ContentFile.hpp"
#include "engine/GameObject.hpp"

namespace dunmere::board {

using Json = nlohmann::ordered_json;

namespace {
// {"4": "emoji:🪙", ...}: ids written in decimal; other keys are logged and left out.
data::IdSpriteData ReadIdSprites(const Json& j, const char* what) {
    data::IdSpriteData table;
    if (!j.is_object()) return table;
    for (const auto& [key, value] : j.items()) {
        try {
            size_t used = 0;
            const int id = std::stoi(key, &used);
            if (used != key.size() || !value.is_string()) throw std::invalid_argument(key);
            table.spriteData[id] = value.get<std::string>();
        } catch (const std::exception&) {
            spdlog::warn("sprite table: {} has the entry \"{}\", which is not an id with a sprite; left out", what, key);
        }
    }
    return table;
}

engine::Color ReadColour(const Json& j) {
    engine::Color c;
    if (j.is_array() && j.size() >= 3) {
        c.r = j[0].get<float>() / 255.f;
        c.g = j[1].get<float>() / 255.f;
        c.b = j[2].get<float>() / 255.f;
        c.a = j.size() > 3 ? j[3].get<float>() / 255.f : 1.f;
    }
    return c;
}
}  // namespace

bool SpriteManager::LoadTables(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        spdlog::error("sprite table: {} is not JSON", SPRITE_TABLE);
        return false;
    }
    categorySpriteDataSO.spriteDatas.clear();
    if (auto categories = j.find("categories"); categories != j.end() && categories->is_array())
        for (const Json& entry : *categories) {
            data::CategorySpriteDataSO table;
            ReadRecordMember(entry, "categoryId", table.categoryId);
            ReadRecordMember(entry, "spriteDatas", table.spriteDatas);
            categorySpriteDataSO.spriteDatas.push_back(std::move(table));
        }
    currencySpriteDataSO = ReadIdSprites(j.value("currencies", Json::object()), "currencies");
    materialSpriteData = ReadIdSprites(j.value("materials", Json::object()), "materials");
    buildingHeroSpriteData = ReadIdSprites(j.value("characters", Json::object()), "characters");
    tierColours.clear();
    if (auto colours = j.find("tierColours"); colours != j.end() && colours->is_array())
        for (const Json& colour : *colours) tierColours.push_back(ReadColour(colour));
    loaded = true;
    InitCategorySpriteDict();
    return true;
}

void SpriteManager::OnManagerAwake() {
    if (!loaded)
        if (auto text = data::ReadContentFile(SPRITE_TABLE, "sprite table")) LoadTables(*text);
    InitCategorySpriteDict();
}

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
    return tierColours[std::min(size_t(tier), tierColours.size()) - 1];
}

}  // namespace dunmere::board
