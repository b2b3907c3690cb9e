// The assets of the material kinds: a material item tier names the material and amount it gives; a
// material chest lists, for each priority of material (0 the most needed), the tiers of the items it gives.
#pragma once

#include <vector>

#include "data/BaseItemDataSO.hpp"
#include "economy/RewardKinds.hpp"

namespace dunmere::board::materials {

class MaterialItemDataSO : public data::BaseItemDataSO {
public:
    economy::MaterialRewardData materialReward;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

class MaterialChestDataSO : public data::BaseItemDataSO {
public:
    std::vector<std::vector<int32_t>> priorityWiseTiers;
    // The contents are decided at the first tap, so none are listed beforehand.
    std::vector<ItemId> GetSpwanItemList() const override { return {}; }

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

}  // namespace dunmere::board::materials
