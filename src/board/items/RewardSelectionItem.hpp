// RewardSelectionItem is a surprise box on the board: a tap on the selected box offers up to three item
// rewards from its candidates, first those the open orders can use, then at random, in the reward
// selection popup; the reward picked takes the box's cell. The offer is made at the first tap and kept
// until a choice is taken (a reload forgets it).
#pragma once

#include <functional>
#include <vector>

#include "board/items/PlainItemKind.hpp"

namespace dunmere::board::items {

class RewardSelectionItemDataSO : public data::BaseItemDataSO {
public:
    std::vector<ItemId> rewardItemIds;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

class RewardSelectionItem : public PlainItemKind<ItemType::RewardSelection> {
public:
    inline static constexpr size_t OFFER_SIZE = 3;

    // Whether an open order asks for a category; the orders answer unless a test puts its own in.
    inline static std::function<bool(int32_t)> orderAsksForCategory;

    // The rewards on offer (not saved).
    std::vector<ItemId> items;

    void OnPointerSecondClick() override { GenerateItemFromOrder(); }
    // Chooses the offer (once) and opens the popup; a box without candidates refuses the tap.
    void GenerateItemFromOrder();
    // The popup's answer: the chosen reward replaces the box in its cell and is selected.
    void SpawnSelectedItems(ItemId selectedItemId);
    const RewardSelectionItemDataSO* selectionData() const;

protected:
    void AfterInit() override;
    void AfterLoad() override;
    void ResetItemState() override { items.clear(); }
};

// Its asset class with the catalogue and its object template with the item factory.
void RegisterRewardSelectionKind();

}  // namespace dunmere::board::items
