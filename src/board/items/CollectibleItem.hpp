// CollectibleItem is a merge item that pays a currency: a tap on the selected item collects it (the
// currency is added and flies to its counter, the cell empties and the board is saved). Last tiers shine.
#pragma once

#include "board/items/MaxTierShine.hpp"
#include "board/items/PlainItemKind.hpp"

namespace dunmere::board::items {

class CollectibleItemDataSO;

class CollectibleItem : public PlainItemKind<ItemType::Collectible> {
public:
    MaxTierShine shine;

    // The tap on the selected item: collects it.
    void OnPointerSecondClick() override { ItemCollect(); }
    void ItemCollect();
    // None when the item was made from an asset of another kind.
    const CollectibleItemDataSO* collectibleData() const;

protected:
    void AfterInit() override;
    void AfterLoad() override;
    void ResetItemState() override { shine.Stop(); }
};

}  // namespace dunmere::board::items
