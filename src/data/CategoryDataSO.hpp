// CategoryDataSO is one merge chain: its items by tier (tier n is entry n - 1) and the items that
// produce it. ItemDataContainerSO groups chains by category id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::data {

class CategoryDataSO {
public:
    int32_t categoryId = 0;
    std::string categoryName;
    std::vector<std::unique_ptr<BaseItemDataSO>> itemDatas;
    std::vector<ItemId> generateByIds;

    // None for a level of 0 or less or beyond the chain.
    const BaseItemDataSO* GetBaseItemDataSO(int itemLevel) const;
    // The itemId of every tier in order (the argument is not used: the chain is the category's).
    std::vector<ItemId> GetChainIds(ItemId itemId = {}) const;
};

class ItemDataContainerSO {
public:
    // Ordered by id; a category appears once.
    std::map<int32_t, std::unique_ptr<CategoryDataSO>> categoryDataDict;

    // True when the container holds the item's category; the asset may still be none (a tier outside
    // the chain).
    bool TryGetBaseItemDataSO(ItemId itemId, const BaseItemDataSO*& baseItemDataSO) const;
    bool TryGetCategoryDataSO(int32_t categoryId, const CategoryDataSO*& categoryDataSO) const;
    bool IsContainItem(ItemId itemId) const { return categoryDataDict.count(itemId.categoryId) > 0; }
};

}  // namespace dunmere::data
