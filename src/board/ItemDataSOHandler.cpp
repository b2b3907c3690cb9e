#include "board/ItemDataSOHandler.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "data/ContentFile.hpp"
#include "data/ItemDataSOKinds.hpp"
#include "engine/GameObject.hpp"

namespace dunmere::board {

using Json = nlohmann::ordered_json;

std::unique_ptr<data::ItemDataContainerSO> ItemDataSOHandler::LoadContainer(const std::filesystem::path& file) {
    auto text = data::ReadContentFile(file, "item catalogue");
    if (!text) return nullptr;
    auto container = ParseContainer(*text);
    if (!container) spdlog::error("item catalogue: {} is not a catalogue", file.string());
    return container;
}

std::unique_ptr<data::ItemDataContainerSO> ItemDataSOHandler::ParseContainer(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("categories") || !j["categories"].is_array()) return nullptr;
    auto container = std::make_unique<data::ItemDataContainerSO>();
    for (const Json& entry : j["categories"]) {
        auto category = std::make_unique<data::CategoryDataSO>();
        ReadRecordMember(entry, "categoryId", category->categoryId);
        ReadRecordMember(entry, "categoryName", category->categoryName);
        ReadRecordMember(entry, "generateByIds", category->generateByIds);
        if (auto items = entry.find("items"); items != entry.end() && items->is_array()) {
            int tier = 0;
            for (const Json& item : *items) {
                ++tier;
                ItemType type = ItemType::SimpleItem;
                ReadRecordMember(item, "Itemtype", type);
                auto asset = data::ItemDataSOKinds::Create(type);
                // The chain's position gives the id unless the entry says otherwise.
                asset->itemId = ItemId{category->categoryId, tier};
                asset->Itemtype = type;
                asset->FromJson(item);
                category->itemDatas.push_back(std::move(asset));
            }
        }
        const int32_t id = category->categoryId;
        if (!container->categoryDataDict.emplace(id, std::move(category)).second)
            spdlog::error("item catalogue: category {} is listed twice; the second is left out", id);
    }
    return container;
}

void ItemDataSOHandler::OnManagerAwake() {
    if (!itemDataContainerSOs.empty()) return;
    for (const std::string& file : CATALOGUE_FILES)
        if (auto container = LoadContainer(file))
            itemDataContainerSOs.push_back(std::move(container));
}

const data::BaseItemDataSO* ItemDataSOHandler::GetBaseItemDataSO(ItemId itemId) const {
    for (const auto& container : itemDataContainerSOs) {
        const data::BaseItemDataSO* asset = nullptr;
        if (container->TryGetBaseItemDataSO(itemId, asset)) return asset;
    }
    return nullptr;
}

const data::CategoryDataSO* ItemDataSOHandler::GetCategoryDataSO(int32_t categoryId) const {
    for (const auto& container : itemDataContainerSOs) {
        const data::CategoryDataSO* category = nullptr;
        if (container->TryGetCategoryDataSO(categoryId, category)) return category;
    }
    return nullptr;
}

std::string ItemDataSOHandler::GetCategoryName(int32_t categoryId) const {
    if (const auto* category = GetCategoryDataSO(categoryId)) return category->categoryName;
    spdlog::error("item catalogue: no category {}", categoryId);
    return {};
}

std::string ItemDataSOHandler::GetItemName(ItemId itemId) const {
    if (const auto* asset = GetBaseItemDataSO(itemId)) return asset->itemName;
    spdlog::error("item catalogue: no item {}_{}", itemId.categoryId, itemId.tier);
    return {};
}

std::string ItemDataSOHandler::GetAnalyticsItemName(ItemId itemId) const {
    return std::to_string(itemId.tier) + "_" + GetCategoryName(itemId.categoryId);
}

}  // namespace dunmere::board
