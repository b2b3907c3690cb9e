// StorageDataSO is the designers' storage asset (content/board/storage.json): the places every player
// has, the item kinds that may be stored, and the price of each place that can be bought, in the
// currency the asset names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/Purchases.hpp"

namespace dunmere::board::storage {

struct StorageDataSO {
    static constexpr const char* FILE_NAME = "board/storage.json";
    // Free and purchasable places together never exceed this; a longer price list is cut.
    static constexpr int32_t MAX_PLACES = 200;

    int32_t purchaseCurrency = 5;
    int32_t freeSlotCount = 4;
    std::vector<ItemType> storageItemList;
    // The price of the first, second, ... bought place.
    std::vector<int32_t> purchaseDatas;

    bool CanItemStore(ItemType itemType) const;
    // The price of the place after `purchasedCount` bought ones; none when every place is bought.
    bool TryToGetPurchaseSlotCost(int32_t purchasedCount, std::shared_ptr<const economy::CurrencyPurchase>& currencyRewardData) const;

    // The asset from a content file (a name relative to the content folder); each value that cannot be
    // used is named in an error line and keeps its default.
    static StorageDataSO Load(const std::filesystem::path& file = FILE_NAME);
};

}  // namespace dunmere::board::storage
