// CollectibleItemDataSO is the asset of a collectible: the shared item members and the currency a tap pays.
#pragma once

#include "data/BaseItemDataSO.hpp"
#include "data/ItemCostDatas.hpp"

namespace dunmere::board::items {

class CollectibleItemDataSO : public data::BaseItemDataSO {
public:
    data::ItemPrice collectableReward;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

}  // namespace dunmere::board::items
