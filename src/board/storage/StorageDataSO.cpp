/*
 * Loads the storage asset and answers which item types may be stored and what the next place
 * costs. Loading starts from the struct's defaults, reads the file over them, then cuts a price
 * list that is too long and raises negative prices to 0.
 */
#include "board/storage/StorageDataSO.hpp"

#include <algorithm>

#include "data/ContentReader.hpp"

namespace dunmere::board::storage {

bool StorageDataSO::CanItemStore(ItemType itemType) const {
    return std::find(storageItemList.begin(), storageItemList.end(), itemType) != storageItemList.end();
}

bool StorageDataSO::TryToGetPurchaseSlotCost(int32_t purchasedCount,
                                             std::shared_ptr<const economy::CurrencyPurchase>& currencyRewardData) const {
    // Cleared first, so a false result never leaves an earlier price in the caller's pointer.
    currencyRewardData.reset();
    if (purchasedCount < 0 || size_t(purchasedCount) >= purchaseDatas.size()) return false;
    currencyRewardData = std::make_shared<const economy::CurrencyPurchase>(purchaseCurrency, purchaseDatas[size_t(purchasedCount)]);
    return true;
}

StorageDataSO StorageDataSO::Load(const std::filesystem::path& file) {
    StorageDataSO asset;
    const auto reader = data::ContentReader::Open(file, "the storage keeps its built-in places and stores nothing");
    // The defaults give 4 free places and an empty type list, so CanItemStore then refuses every
    // type.
    if (!reader.Ok()) return asset;
    const data::ContentValue root = reader.Root();
    root.ReadMember("purchaseCurrency", asset.purchaseCurrency);
    root.ReadBounded("freeSlotCount", asset.freeSlotCount, 0, MAX_PLACES);
    root.ReadMember("storageItemList", asset.storageItemList);
    const data::ContentValue prices = root["purchaseDatas"];
    prices.Read(asset.purchaseDatas);
    // The free count must be read before this: with 4 free places, 196 can be bought. A count
    // above MAX_PLACES would make the difference negative and wrap to a huge size.
    const size_t buyable = size_t(MAX_PLACES - asset.freeSlotCount);
    if (asset.purchaseDatas.size() > buyable) {
        prices.Error("more places than the storage can hold; the list is cut");
        asset.purchaseDatas.resize(buyable);
    }
    // A negative price would pay the player for a place.
    for (size_t i = 0; i < asset.purchaseDatas.size(); ++i)
        if (asset.purchaseDatas[i] < 0) {
            prices[i].Error("a price below 0; the place costs 0");
            asset.purchaseDatas[i] = 0;
        }
    return asset;
}

}  // namespace dunmere::board::storage
