// OrderRewardMultiplierManager keeps the multiplier on the coins and XP of orders priced by the board's
// cost table: it grows with the player's total earned XP through a table of thresholds, is re-chosen
// every time XP is earned and is saved in the player data. It lives in the boot scene for the whole game.
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "frame/Manager.hpp"
#include "frame/PlayerData.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

class OrderRewardMultiplierManager : public frame::SerializedManager<OrderRewardMultiplierManager> {
public:
    inline static const std::string MULTIPLIER_TABLE = "orders/reward_multiplier.json";

    struct MultiplierData {
        int earnedXP = 0;
        float multiplier = 1;
    };

    // --- Designer data ---
    float defaultMultiplier = 1;
    std::vector<MultiplierData> multiplierDataList;  // ascending earnedXP
    // The XP an order pays per tier of each wanted item, before the multiplier.
    float orderXpPerTier = 1;

    // Reads the designer data from content (the defaults stay for what does not read).
    void LoadTable(const std::string& file = MULTIPLIER_TABLE);

    // The saved multiplier; 1 while no manager has started.
    static float CurrentMultiplier();
    // The XP reward of an order of these items at the current multiplier; none when it comes to 0 XP.
    static economy::RewardPtr OrderXpReward(const std::vector<board::ItemId>& items);

    // The default below the first threshold, else the multiplier of the last threshold reached; the default
    // alone when the table is empty.
    float GetMultiplierBasedOnXP(int totalEarnedXp) const;
    void UpdateCurrentMultiplier(int totalEarnedXp);
    void OnXpPointsEarn(int totalEarnedXp) { UpdateCurrentMultiplier(totalEarnedXp); }

protected:
    void Start() override;
    void OnManagerDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void LoadData();
    void SaveData();
    frame::OrderRewardMultiplierData playerData;
};

}  // namespace dunmere::orders
