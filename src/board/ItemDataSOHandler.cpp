/*
 * Builds the item catalogue from content and answers lookups by id. LoadContainer and
 * ParseContainer differ only in where the text comes from; both pass through ReadContainer, which
 * creates each category and its chain of items. At creation the resulting containers are stored in
 * file order, and the getters search them in that order. The containers own the assets, so a
 * returned pointer is good only while its container stays in the list.
 */
#include "board/ItemDataSOHandler.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "data/ItemDataSOKinds.hpp"

namespace dunmere::board {

std::unique_ptr<data::ItemDataContainerSO> ItemDataSOHandler::LoadContainer(const std::filesystem::path& file) {
    return ReadContainer(data::ContentReader::Open(file, "its items are not in the game"));
}

std::unique_ptr<data::ItemDataContainerSO> ItemDataSOHandler::ParseContainer(const std::string& text,
                                                                             const std::string& file) {
    return ReadContainer(data::ContentReader::Parse(text, file, "its items are not in the game"));
}

std::unique_ptr<data::ItemDataContainerSO> ItemDataSOHandler::ReadContainer(const data::ContentReader& file) {
    if (!file.Ok()) return nullptr;
    const data::ContentValue categories = file.Root()["categories"];
    // A missing or wrong list gives no container at all, whereas an empty list gives an empty
    // container.
    if (!categories.IsArray()) {
        categories.Error("expected the list of categories; its items are not in the game");
        return nullptr;
    }
    auto container = std::make_unique<data::ItemDataContainerSO>();
    for (const data::ContentValue& entry : categories.Elements()) {
        auto category = std::make_unique<data::CategoryDataSO>();
        entry.ReadMember("categoryId", category->categoryId);
        entry.ReadMember("categoryName", category->categoryName);
        entry.ReadMember("generateByIds", category->generateByIds);
        int tier = 0;
        for (const data::ContentValue& item : entry["items"].Elements()) {
            // Tiers start at 1 and count each entry: the third item of category 12 becomes {12,
            // 3}.
            ++tier;
            ItemType type = ItemType::SimpleItem;
            item.ReadMember("Itemtype", type);
            // The type must be read before this, because it chooses the kind of asset whose
            // FromContent then reads the rest; without a readable type it is a SimpleItem.
            auto asset = data::ItemDataSOKinds::Create(type);
            // The chain's position gives the id unless the entry says otherwise.
            asset->itemId = ItemId{category->categoryId, tier};
            asset->Itemtype = type;
            // Runs after the id is set, so that an id in the entry replaces the one from the
            // position.
            asset->FromContent(item);
            category->itemDatas.push_back(std::move(asset));
        }
        // Copied before the move, since category may be empty afterwards and the error line still
        // needs the id.
        const int32_t id = category->categoryId;
        if (!container->categoryDataDict.emplace(id, std::move(category)).second)
            entry.Error("category " + std::to_string(id) + " is listed twice; the second is left out");
    }
    return container;
}

void ItemDataSOHandler::OnManagerAwake() {
    // Containers already supplied are kept and no file is read, so the two sources do not mix.
    if (!itemDataContainerSOs.empty()) return;
    // A file that gives no container is passed over, and the remaining files are still read.
    for (const std::string& file : CATALOGUE_FILES)
        if (auto container = LoadContainer(file))
            itemDataContainerSOs.push_back(std::move(container));
}

const data::BaseItemDataSO* ItemDataSOHandler::GetBaseItemDataSO(ItemId itemId) const {
    for (const auto& container : itemDataContainerSOs) {
        const data::BaseItemDataSO* asset = nullptr;
        // The return value ends the search, not the asset: if the first container has the chain
        // but not the tier, the result is null even when a later container lists that tier.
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
    // A category that exists with an empty name returns the same text as an unknown one; only the
    // log line tells them apart.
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
    // An unknown category still gives a name, such as "3_" for tier 3, and GetCategoryName logs
    // the error.
    return std::to_string(itemId.tier) + "_" + GetCategoryName(itemId.categoryId);
}

}  // namespace dunmere::board
