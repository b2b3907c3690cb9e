// PruxaEngineAnalytics builds the publisher's scheme events: each monetisation touch point as one event
// with a flat parameter map in the publisher's words, closed by the player's balances. The publisher has
// no service of its own in the game; its events go out as JSON lines beside the other services' (the
// "publisher-events" file in analytics/), sent and forgotten.
//
// Index: the board visit and tutorial events; offers shown and taken ("promotion_viewed" / "purchase",
// one pair per offer kind); rewards collected ("collect"); the shared parts (reward names and totals, the
// balance block, the one exit).
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/Component.hpp"
#include "liveops/TreasureHuntData.hpp"
#include "platform/JsonRecord.hpp"
#include "services/FirebaseAnalytics.hpp"
#include "town/UpgradeSteps.hpp"

namespace dunmere::services {

inline constexpr const char* PUBLISHER_EVENTS = "publisher-events";

struct PublisherEventName {
    static constexpr const char* FeatureStepComplete = "feature_step_complete";
    static constexpr const char* GameplayEnd = "gameplay_end";
    static constexpr const char* PromotionViewed = "promotion_viewed";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* Collect = "collect";
};

// The words callers of the town tasks' events pass.
struct PublisherTaskWords {
    static constexpr const char* TriggeredBy = "meta";
    static constexpr const char* Source = "task_Icon";
};

// A store bundle as the scheme tells it: the offer's analytics name, its store product and its rewards.
struct PublisherStoreOffer {
    std::string analyticsName;
    std::string productId;
    economy::RewardList rewards;
};

// A gem pack of the shop as the scheme tells it.
struct PublisherGemPack {
    std::string analyticsName;
    std::string productId;
    economy::CurrencyRewardData reward;
};

class PruxaEngineAnalytics : public engine::Component {
public:
    // --- The board visit and the tutorial ---
    void RecordFeatureStepCompleteEvent(int tutorial_step, const std::string& feature_id);
    // The board's back button, when a town task can be done now / otherwise: the visit's time, sales and merges.
    void RecordUpgradeAvailableEvent();
    void RecordBackToMainEvent();

    // --- Offers shown ("promotion_viewed") and taken ("purchase") ---
    void RecordEnergyByGemsPromotionViewedEvent(const std::string& triggered_by, const std::string& source, int gemsAmount, int energyAmount);
    void RecordEnergyByGemsPurchaseEvent(const std::string& triggered_by, const std::string& source, int gemsAmount, int energyAmount);
    void RecordItemByGemsPromotionViewedEvent(const std::string& triggered_by, const std::string& source, int gemsAmount, board::ItemId itemId);
    void RecordItemByGemsPurchaseEvent(const std::string& triggered_by, const std::string& source, int gemsAmount, board::ItemId itemId);
    void RecordShopGemsPromotionViewedEvent(const PublisherGemPack& pack);
    void RecordShopGemsPurchaseEvent(const PublisherGemPack& pack);
    // time_left and claim_limit at -1 are left out.
    void RecordOfferPromotionViewedEvent(const std::string& triggered_by, const std::string& source, const PublisherStoreOffer& offer,
                                         int time_left, int claim_limit);
    void RecordOfferPurchaseEvent(const std::string& triggered_by, const std::string& source, const PublisherStoreOffer& offer,
                                  int time_left, int claim_limit);
    void RecordTreasurHuntPromotionViewedEvent(liveops::TreasureHuntPurchaseType purchaseType, const economy::RewardList& rewards, int time_left);
    void RecordTreasurHuntPurchaseEvent(liveops::TreasureHuntPurchaseType purchaseType, const economy::RewardList& rewards, int time_left);
    void RecordEnergyByAdPromotionViewedEvent(int energy);
    void RecordEnergyByAdPurchaseEvent(int energy);
    void RecordHotSaleByAdPromotionViewedEvent(const std::vector<board::ItemId>& itemIds, int time_left);
    void RecordHotSaleByAdPurchaseEvent(const std::vector<board::ItemId>& itemIds, int time_left);
    void RecordHotSaleGemsUsePromotionViewedEvent(int gemsAmount, const std::vector<board::ItemId>& itemIds, int time_left);
    void RecordHotSaleGemsUsePurchaseEvent(int gemsAmount, const std::vector<board::ItemId>& itemIds, int time_left);
    // Board items whose timer an advertisement or gems skip: "source_recharge", "bubble", "chest_timer_skip".
    void RecordGridItemByAdPromotionViewedEvent(const std::string& source, board::ItemId itemId, int time_left);
    void RecordGridItemByAdPurchaseEvent(const std::string& source, board::ItemId itemId, int time_left);
    void RecordGridGemsUsePromotionViewedEvent(const std::string& source, int gemsAmount, board::ItemId itemId, int time_left);
    void RecordGridGemsUsePurchaseEvent(const std::string& source, int gemsAmount, board::ItemId itemId, int time_left);
    // One of the four above, by whether the offer was taken and how it is paid (gems ignored for an advertisement).
    void RecordGridOfferEvent(const std::string& source, bool isPurchase, bool byAd, int gemsAmount, board::ItemId itemId, int time_left);
    void RecordDiscoveryByAdPromotionViewedEvent(const std::string& source, int characterId, int time_left);
    void RecordDiscoveryByAdPurchaseEvent(const std::string& source, int characterId, int time_left);
    void RecordDiscoveryGemsPromotionViewedEvent(const std::string& source, int gemsAmount, int characterId, int time_left);
    void RecordDiscoveryGemsPurchaseEvent(const std::string& source, int gemsAmount, int characterId, int time_left);
    void RecordStorageGemsPromotionViewEvent(int slotNo, int gemsAmount);
    void RecordStorageGemsPurchaseEvent(int slotNo, int gemsAmount);
    void RecordMetaTaskPromotionViewedEvent(const std::string& triggered_by, const std::string& source,
                                            const std::vector<town::CostPtr>& upgradeCosts, const economy::RewardList& stepRewards);
    void RecordMetaTaskPurchaseEvent(const std::string& triggered_by, const std::string& source,
                                     const std::vector<town::CostPtr>& upgradeCosts, const economy::RewardList& stepRewards);

    // --- Rewards collected ("collect") ---
    void RecordItemSellCollectEvent(board::ItemId itemId, int coinAmount);
    // The level-up popup's rewards; the level is not sent.
    void RecordLevelUpCollectEvent(const economy::RewardList& rewards, int level);
    void RecordOrderRewardCollectEvent(const economy::RewardList& rewards);
    // A daily task's reward; its items end with the task's weekly points.
    void RecordDailyChallengeRewardCollectEvent(const economy::RewardPtr& reward, int weeklyPoints);
    // A weekly track milestone's reward.
    void RecordWeeklyChallengeRewardCollectEvent(const economy::RewardPtr& reward);

    // --- Shared parts ---
    // {name: quantity} per reward in order (a later reward of the same name replaces the value).
    static platform::Json ConvertRewardsToJSON(const economy::RewardList& rewards);
    // "XP", "Energy", "Coins", "Gems" for currencies, the category of an item, the chest's analytics name.
    static std::string GetRewardName(const economy::BaseReward& reward);
    // "hc", "soft_A" and "soft_B": the gems, coins and energy the rewards hold, each only above 0.
    static void FillRewardCurrencyValues(const economy::RewardList& rewards, EventParameters& parameters);
    // The balances that close every event, and the same again as one "balance" object.
    static void AddDefaultEventParameters(EventParameters& parameters);
    // The first coin cost among a town step's costs; 0 without one.
    static int GetUpgradeCoinCost(const std::vector<town::CostPtr>& upgradeCosts);
    // "soft_C" to "soft_F" per material cost of materials 201 to 204, in the order of the costs; a later
    // cost of the same material replaces the earlier quantity.
    static void AddMaterialCost(const std::vector<town::CostPtr>& upgradeCosts, EventParameters& parameters);
    static void SendAnalyticsEvent(const std::string& eventName, const EventParameters& parameters);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void GameplayEnd(const char* triggered_by);
    void EnergyByGems(const char* eventName, const std::string& triggered_by, const std::string& source, int gems, int energy);
    void ItemByGems(const char* eventName, const std::string& triggered_by, const std::string& source, int gems, board::ItemId itemId);
    void ShopGems(const char* eventName, const char* triggered_by, const char* source, const PublisherGemPack& pack);
    void Offer(const char* eventName, const std::string& triggered_by, const std::string& source, const PublisherStoreOffer& offer,
               int time_left, int claim_limit);
    void TreasureHunt(const char* eventName, liveops::TreasureHuntPurchaseType purchaseType, const economy::RewardList& rewards, int time_left);
    void EnergyByAd(const char* eventName, int energy);
    void HotSale(const char* eventName, const char* payment, int gems, const std::vector<board::ItemId>& itemIds, int time_left);
    void GridItem(const char* eventName, const std::string& source, const char* payment, int gems, board::ItemId itemId, int time_left);
    void Discovery(const char* eventName, const std::string& source, const char* payment, int gems, int characterId, int time_left);
    void StorageGems(const char* eventName, int slotNo, int gems);
    void MetaTask(const char* eventName, const char* uiName, const std::string& triggered_by, const std::string& source,
                  const std::vector<town::CostPtr>& upgradeCosts, const economy::RewardList& stepRewards);
    void BundleCollect(const char* source, const char* uiName, platform::Json items, const economy::RewardList& rewards);
};

}  // namespace dunmere::services
