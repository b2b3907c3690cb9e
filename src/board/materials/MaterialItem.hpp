// MaterialItem is a tier of a material chain on the board: a tap on the selected item collects it into
// the material inventory (saved at once) and a copy of its picture flies to the storage button. Dropped
// on the storage button it goes into the inventory too. Last tiers shine.
#pragma once

#include "board/items/MaxTierShine.hpp"
#include "board/items/PlainItemKind.hpp"
#include "economy/RewardKinds.hpp"

namespace dunmere::board::materials {

class MaterialItemDataSO;

class MaterialItem : public items::PlainItemKind<ItemType::MaterialItem> {
public:
    items::MaxTierShine _shineMaterialFill;

    void OnPointerSecondClick() override { ItemCollect(); }
    void ItemCollect();
    // What the item gives: its asset's reward, or one of its chain's material when the asset is not a
    // material's.
    economy::MaterialRewardData MaterialReward() const;

protected:
    void AfterInit() override;
    void AfterLoad() override;
    void ResetItemState() override { _shineMaterialFill.Stop(); }
};

}  // namespace dunmere::board::materials
