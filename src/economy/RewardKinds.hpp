// The four reward kinds: a currency amount, copies of a board item (put on the reward stack), an amount
// of a building material, and a currency chest opened at once. CurrencyRewardData is also the price
// record of currency purchases and of costs in the town.
#pragma once

#include "data/BoardIds.hpp"
#include "economy/BaseReward.hpp"

namespace dunmere::economy {

class CurrencyRewardData : public BaseReward {
public:
    CurrencyRewardData() = default;
    CurrencyRewardData(int currencyId, int quantity) : currencyId(currencyId), quantity(quantity) {}

    int currencyId = 0;
    int quantity = 0;

    economy::RewardType RewardType() const override { return economy::RewardType::Currency; }
    int Quantity() const override { return quantity; }
    std::string Sprite() const override;
    // Adds to the currency of that id through DataManager; an unknown id gives nothing.
    void GiveReward() const override;
    // The currency flight of the effects view from the transform's position.
    void PlayAnimation(const engine::Transform* itemTransform, bool isUIAnimation) const override;
};

class ItemRewardData : public BaseReward {
public:
    ItemRewardData() = default;
    ItemRewardData(board::ItemId itemID, int quantity) : itemID(itemID), quantity(quantity) {}

    board::ItemId itemID;
    int quantity = 0;

    board::ItemId ItemId() const { return itemID; }
    economy::RewardType RewardType() const override { return economy::RewardType::Item; }
    int Quantity() const override { return quantity; }
    std::string Sprite() const override;
    // Appends `quantity` copies of the item to the saved reward stack and saves the player data once.
    void GiveReward() const override;
    // On the board: the flight to the reward-stack button; in the town: the rising reward toast.
    void PlayAnimation(const engine::Transform* itemTransform, bool isUIAnimation) const override;
};

class MaterialRewardData : public BaseReward {
public:
    MaterialRewardData() = default;
    MaterialRewardData(int materialId, int quantity) : materialId(materialId), quantity(quantity) {}

    int materialId = 0;
    int quantity = 0;

    int MaterialId() const { return materialId; }
    economy::RewardType RewardType() const override { return economy::RewardType::Material; }
    int Quantity() const override { return quantity; }
    std::string Sprite() const override;
    // Into the material inventory, which saves.
    void GiveReward() const override;
    // Materials arrive without an animation.
    void PlayAnimation(const engine::Transform*, bool) const override {}
};

class CurrencyChestRewardData : public BaseReward {
public:
    CurrencyChestRewardData() = default;
    CurrencyChestRewardData(int quantity, board::ChestId chestId) : quantity(quantity), chestId(chestId) {}

    int quantity = 0;
    board::ChestId chestId;

    board::ChestId ChestId() const { return chestId; }
    economy::RewardType RewardType() const override { return economy::RewardType::CurrencyChest; }
    int Quantity() const override { return quantity; }
    std::string Sprite() const override;
    bool CanShowInfo() const override { return true; }
    // Opens the chest `quantity` times at once.
    void GiveReward() const override;
    // The chest's claim popup shows its contents instead.
    void PlayAnimation(const engine::Transform*, bool) const override {}
};

}  // namespace dunmere::economy
