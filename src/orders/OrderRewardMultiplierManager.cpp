/*
 * Turns the total earned XP into a multiplier through a sorted threshold table and keeps the
 * result in the player data. LoadTable fills the table, Start restores or creates the saved record
 * and then subscribes to XP events, and each event runs UpdateCurrentMultiplier, which saves only
 * on a change. The static functions read the saved record and not the member copy, so a change to
 * playerData reaches them only through SaveData.
 */
#include "orders/OrderRewardMultiplierManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ContentReader.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/OrderData.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

DUNMERE_RECORD(OrderRewardMultiplierManager::MultiplierData, earnedXP, multiplier)

void OrderRewardMultiplierManager::LoadTable(const std::string& file) {
    const auto content = data::ContentReader::Open(file, "orders pay the plain cost-table price");
    const data::ContentValue root = content.Root();
    root.ReadMember("defaultMultiplier", defaultMultiplier);
    root.ReadMember("multiplierDataList", multiplierDataList);
    root.ReadMember("orderXpPerTier", orderXpPerTier);
    // The lookup stops at the first row above the XP, so order matters: with rows 100, 50 and 60,
    // a player with 70 XP would stop at 100 and get the default.
    if (!std::is_sorted(multiplierDataList.begin(), multiplierDataList.end(),
                        [](const auto& a, const auto& b) { return a.earnedXP < b.earnedXP; })) {
        root["multiplierDataList"].Error("thresholds must rise; they are sorted by earnedXP");
        // Stable, so rows with equal earnedXP keep their content order and the later one wins in
        // the lookup.
        std::stable_sort(multiplierDataList.begin(), multiplierDataList.end(),
                         [](const auto& a, const auto& b) { return a.earnedXP < b.earnedXP; });
    }
}

float OrderRewardMultiplierManager::CurrentMultiplier() {
    const auto& saved = frame::DataManager::PlayerData().rewardMultiplierData;
    // A stored multiplier of 0 or less reads as 1, just like a missing record.
    return saved && saved->currentMultiplier > 0 ? saved->currentMultiplier : 1.f;
}

economy::RewardPtr OrderRewardMultiplierManager::OrderXpReward(const std::vector<board::ItemId>& items) {
    const auto* manager = Instance();
    const float perTier = manager ? manager->orderXpPerTier : 1.f;
    float tiers = 0;
    for (const board::ItemId& item : items) tiers += float(item.tier);
    // Rounded down once, after the tiers are summed: tiers 2 and 3 at 1.5 XP per tier and a
    // multiplier of 1.5 make 11.25, so 11.
    const int xp = RewardQuantity(std::floor(tiers * perTier * CurrentMultiplier()));
    if (xp <= 0) return nullptr;
    return std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::XP_ID, xp);
}

float OrderRewardMultiplierManager::GetMultiplierBasedOnXP(int totalEarnedXp) const {
    float m = defaultMultiplier;
    for (const MultiplierData& row : multiplierDataList) {
        // A threshold counts as reached at exactly its XP: with rows 100 and 200, 199 XP takes the
        // first row's multiplier and 200 XP the second's.
        if (row.earnedXP > totalEarnedXp) break;
        m = row.multiplier;
    }
    return m;
}

void OrderRewardMultiplierManager::UpdateCurrentMultiplier(int totalEarnedXp) {
    const float next = GetMultiplierBasedOnXP(totalEarnedXp);
    const float current = playerData.currentMultiplier;
    // The tolerance scales with the larger value, about 2e-6 for a multiplier of 2. The tiny lower
    // bound keeps it above 0 when both values are 0, where the strict comparison below would
    // otherwise report a change.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(current), std::fabs(next)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (std::fabs(current - next) < tolerance) return;
    playerData.previousMultiplier = current;
    playerData.currentMultiplier = next;
    SaveData();
}

void OrderRewardMultiplierManager::Start() {
    LoadData();
    // Subscribed after loading, so that an XP event compares against the restored record and not a
    // default one.
    if (auto* data = frame::DataManager::Instance()) data->RegisterOnXpEarnedEvent(this, &OrderRewardMultiplierManager::OnXpPointsEarn);
}

void OrderRewardMultiplierManager::OnManagerDestroy() {
    // Undoes the subscription made in Start, so that no XP event calls a destroyed manager.
    if (auto* data = frame::DataManager::Instance())
        data->UnregisterOnXpEarnedEvent(this, &OrderRewardMultiplierManager::OnXpPointsEarn);
}

void OrderRewardMultiplierManager::LoadData() {
    auto& saved = frame::DataManager::PlayerData().rewardMultiplierData;
    if (saved) {
        playerData = *saved;
        return;
    }
    playerData = {};
    // Without a record the multiplier comes from all XP earned so far, so a player with progress
    // does not begin at the default.
    UpdateCurrentMultiplier(services::TotalEarnedXP());
    // A table whose first value is 0 leaves nothing to change; the record is made all the same.
    if (!saved) SaveData();
}

void OrderRewardMultiplierManager::SaveData() {
    frame::DataManager::PlayerData().rewardMultiplierData = playerData;
    services::SavePlayerData();
}

}  // namespace dunmere::orders
