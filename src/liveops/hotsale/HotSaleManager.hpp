// HotSaleManager runs the hot sale: it draws six deals from the open orders and the discovered categories,
// keeps them under "HotSalePlayerData" until their time runs out, renews them early for currency or an
// advertisement, sells each deal once for coins or gems and shows them in the shop's hot-sale section.
//
// Life cycle:
//   first frame   from the unlock level on: loads (or draws) the deals and follows the one-second tick;
//                 below it, waits for the level to reach it; then reports loaded
//   each second   draws new deals when the current ones have expired, else moves the section's timer
#pragma once

#include <optional>
#include <vector>

#include "economy/RewardKinds.hpp"
#include "engine/Object.hpp"
#include "frame/FirstFrameManager.hpp"
#include "liveops/hotsale/HotSaleData.hpp"
#include "liveops/hotsale/HotSalePlayerData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops::hotsale {

class HotSaleView;

class HotSaleManager : public frame::FirstFrameManager<HotSaleManager> {
public:
    static constexpr const char* HOT_SALE_KEY = "HotSalePlayerData";

    // --- Scene data ---
    HotSaleData hotSaleData = HotSaleData::LoadContent();

    // The shop's section, which shows the deals while it lives.
    void SetView(HotSaleView* view);
    HotSaleView* View() const;

    // --- Renewals (after the price has been taken) and sales ---
    void RefreshDealByCurrency();
    void RefreshDealByAd();
    // New deals, shown, not charged.
    void ResetAllDeal();
    // A deal's sale after its price was taken: the item goes to the reward stack, the stock goes down, the
    // record is saved and the rewards popup opens. False (nothing given) when the slot cannot be sold.
    bool SellDeal(size_t slot);
    void SaveData() const;

    platform::TimeSpan GetRemainingTime() const;
    economy::CurrencyRewardData refreshCost() const;
    // The price of a deal's item in the currency of its category; none when the item has no price.
    std::optional<economy::CurrencyRewardData> DealPrice(board::ItemId itemId) const;
    bool IsLocked(int level) const { return level + 1 < hotSaleData.unlockAt; }
    bool IsInitialized() const { return isInitialized; }
    const HotSalePlayerData& PlayerData() const { return hotSalePlayerData; }
    // The items of the deals, in slot order (for the section's reports).
    std::vector<board::ItemId> DealItems() const;

    // Draws new deals from the current orders and discoveries, restarts the time and saves.
    void RefreshData();
    void OnTimerTick(platform::DateTime time);

protected:
    void OnFirstFrame() override;

private:
    void Initialize();
    void Load();
    void SetDealView();
    void OnLevelChange(int level);
    void OnTimerPause(bool paused, platform::TimeSpan span);
    std::vector<board::ItemId> CollectOrderItems() const;
    std::vector<int> UnlockedCategories() const;

    std::vector<board::ItemId> orderItems;
    std::vector<int> unlockedItems;
    HotSalePlayerData hotSalePlayerData;
    engine::Ref<HotSaleView> hotSaleView;
    bool isInitialized = false;
};

}  // namespace dunmere::liveops::hotsale
