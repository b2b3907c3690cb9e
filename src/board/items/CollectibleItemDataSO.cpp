#include "board/items/CollectibleItemDataSO.hpp"

#include "board/BaseItemPlayerData.hpp"

namespace dunmere::board::items {

void CollectibleItemDataSO::ReadMembers(const nlohmann::ordered_json& j) {
    if (!j.contains("collectableReward")) return;
    const auto& reward = j["collectableReward"];
    ReadRecordMember(reward, "currencyId", collectableReward.currencyId);
    ReadRecordMember(reward, "quantity", collectableReward.quantity);
}

}  // namespace dunmere::board::items
