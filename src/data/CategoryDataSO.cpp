/*
 * Looks items up in two steps: the category id picks a chain from the map, then the tier picks an
 * entry in that chain. The raw pointers handed out stay owned by the unique_ptrs in the map and
 * the chains, so they are valid only while those live.
 */
#include "data/CategoryDataSO.hpp"

namespace dunmere::data {

const BaseItemDataSO* CategoryDataSO::GetBaseItemDataSO(int itemLevel) const {
    if (itemLevel <= 0 || itemLevel > static_cast<int>(itemDatas.size())) return nullptr;
    // In a chain of 5, tier 5 gives entry 4, and tier 6 has already returned null.
    return itemDatas[size_t(itemLevel - 1)].get();
}

std::vector<ItemId> CategoryDataSO::GetChainIds(ItemId /*itemId*/) const {
    std::vector<ItemId> ids;
    ids.reserve(itemDatas.size());
    for (const auto& asset : itemDatas) ids.push_back(asset->itemId);
    return ids;
}

bool ItemDataContainerSO::TryGetBaseItemDataSO(ItemId itemId, const BaseItemDataSO*& baseItemDataSO) const {
    baseItemDataSO = nullptr;
    const CategoryDataSO* category = nullptr;
    if (!TryGetCategoryDataSO(itemId.categoryId, category)) return false;
    baseItemDataSO = category->GetBaseItemDataSO(itemId.tier);
    return true;
}

bool ItemDataContainerSO::TryGetCategoryDataSO(int32_t categoryId, const CategoryDataSO*& categoryDataSO) const {
    auto it = categoryDataDict.find(categoryId);
    // A category stored with a null pointer counts as missing too, which lets TryGetBaseItemDataSO
    // dereference the result after a true.
    categoryDataSO = it == categoryDataDict.end() ? nullptr : it->second.get();
    return categoryDataSO != nullptr;
}

}  // namespace dunmere::data
