// The treasure hunt's data: the kinds of paying for a card, the designers' card sets with the purchase of
// each kind (content/liveops/treasure-hunt.json), and the saved record of the day's set ("TreasureHuntPrefs").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/BaseReward.hpp"
#include "economy/PrefsRewardData.hpp"
#include "economy/Purchases.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::liveops {

// Saved as its number; the store kinds name their price.
enum class TreasureHuntPurchaseType { None = 0, Free = 1, AdWatch = 2, Currency = 3, IAP_199 = 4, IAP_299 = 5, IAP_499 = 6, IAP_799 = 7 };
DUNMERE_ENUM_NAMES(TreasureHuntPurchaseType, None, Free, AdWatch, Currency, IAP_199, IAP_299, IAP_499, IAP_799)

struct TreasureHuntCardData {
    TreasureHuntPurchaseType purchaseType = TreasureHuntPurchaseType::None;
    economy::RewardList baseRewards;
};

// The card sets, one per hunt day in this order and then again from the first, and how each card kind is
// paid. Content errors are named in `errors`; a card whose rewards or kind do not read is left out of its set.
struct TreasureHuntAllSetSO {
    static constexpr const char* FILE_NAME = "liveops/treasure-hunt.json";

    std::vector<std::vector<TreasureHuntCardData>> treasureHuntDatas;
    std::map<TreasureHuntPurchaseType, economy::PurchasePtr> purchaseDatas;
    std::vector<std::string> errors;

    // A hunt with no set, or a card kind (other than an advertisement) without its purchase, cannot be
    // played: the hunt stays off.
    bool IsPlayable() const;
    static TreasureHuntAllSetSO LoadContent();
};

struct TreasureHuntCardPlayerData {
    TreasureHuntPurchaseType purchaseType = TreasureHuntPurchaseType::None;
    std::vector<economy::PrefsRewardData> rewardDatas;

    // The run-time rewards, in order.
    economy::RewardList GetRewardDatas() const;
};
DUNMERE_RECORD(TreasureHuntCardPlayerData, purchaseType, rewardDatas)

struct TreasureHuntSetPlayerData {
    std::vector<TreasureHuntCardPlayerData> cardDatas;  // first card first

    static TreasureHuntSetPlayerData FromSet(const std::vector<TreasureHuntCardData>& set);
};
DUNMERE_RECORD(TreasureHuntSetPlayerData, cardDatas)

struct TreasureHuntPlayerData {
    bool isCurrentSetComplete = false;
    int currentSetIndex = 0;
    int lastCollectedCardIndex = 0;
    platform::DateTime endTime;  // the last tick of the day on which the set was chosen
    TreasureHuntSetPlayerData treasureData;
};
DUNMERE_RECORD(TreasureHuntPlayerData, isCurrentSetComplete, currentSetIndex, lastCollectedCardIndex, endTime, treasureData)

}  // namespace dunmere::liveops
