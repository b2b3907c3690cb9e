/*
 * Reads the nested collectableReward object of a collectible's content into the currency and the
 * quantity that a tap pays.
 */
#include "board/items/CollectibleItemDataSO.hpp"

namespace dunmere::board::items {

void CollectibleItemDataSO::ReadMembers(const data::ContentValue& j) {
    const data::ContentValue reward = j["collectableReward"];
    reward.ReadMember("currencyId", collectableReward.currencyId);
    reward.ReadMember("quantity", collectableReward.quantity);
}

}  // namespace dunmere::board::items
