/*
 * Turns feature calls into analytics events by building two forms of each: a colon-joined design
 * text for game analytics and a named event with key and value parameters for app analytics. Most
 * calls go through Report, which looks up both wrappers afresh and falls back to the log when
 * neither exists. Resource events take a separate path through Resource to game analytics alone,
 * and the ad impression goes straight to app analytics. Nothing is stored here between calls; the
 * level that many events carry is read from AnalyticsManager at the moment of the call.
 */
#include "services/AnalyticsEvents.hpp"

#include <cmath>
#include <initializer_list>

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/data/TutorialPlayerData.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/FirebaseAnalytics.hpp"
#include "services/GameAnalytics.hpp"

namespace dunmere::services {

using platform::Json;
using platform::analytics::FlowType;

namespace {

// Joins the event name and its arguments with colons, in list order: "Bubble_Brust_Gem" with an
// item "Egg" and "5" gives "Bubble_Brust_Gem:Egg:5". An empty list gives the bare name. Arguments
// are not escaped, so a colon inside one reads as a further part.
std::string DesignText(const std::string& eventName, std::initializer_list<std::string> arguments) {
    std::string text = eventName;
    for (const auto& argument : arguments) text += ":" + argument;
    return text;
}

void LogWithoutServices(const std::string& what, const EventParameters* parameters) {
    Json shown = Json::object();
    // Null parameters are logged as an empty object; a key that occurs twice shows its last value.
    if (parameters)
        for (const auto& [key, value] : *parameters) shown[key] = value;
    spdlog::info("analytics: {} {}", what, shown.dump());
}

// The design event (when there is one) and then the app analytics event; both wrappers keep a developer
// device to the log.
void Report(const std::string& eventName, std::initializer_list<std::string> designArguments,
            const EventParameters* parameters, bool designEvent = true) {
    // Either wrapper may be null on its own. The log fallback needs both to be missing; with one
    // present, only its half of the event goes out and the other half is dropped without a log
    // line.
    auto* game = AnalyticsManager::GameAnalytics();
    auto* app = AnalyticsManager::FirebaseAnalytics();
    const std::string design = DesignText(eventName, designArguments);
    // The fallback line shows the design text when there is one, so the arguments are visible in
    // the log, and otherwise the plain event name.
    if (!game && !app) return LogWithoutServices(designEvent ? design : eventName, parameters);
    if (designEvent && game) game->DesignEvent(design);
    if (app) app->FireEvent(eventName, parameters);
}

// For events without data: the design text is then the name itself, and app analytics gets a null
// parameter list.
void Bare(const std::string& eventName) { Report(eventName, {}, nullptr); }

// The catalogue supplies the reporting name. Without one the name is built from the id as tier,
// underscore, category: tier 3 of category 12 becomes "3_12".
std::string ItemName(board::ItemId itemId) {
    auto* catalogue = board::ItemDataSOHandler::Instance();
    return catalogue ? catalogue->GetAnalyticsItemName(itemId)
                     : std::to_string(itemId.tier) + "_" + std::to_string(itemId.categoryId);
}

// Shared by the purchase events. The product id goes into both forms, while the level travels only
// as an app analytics parameter and does not lengthen the design text.
void ProductEvent(const char* eventName, const std::string& productId) {
    const EventParameters parameters{{AnalyticsConstant::LevelNo, AnalyticsManager::LevelNo()},
                                     {AnalyticsConstant::ProductId, productId}};
    Report(eventName, {productId}, &parameters);
}

void TutorialEvent(const char* eventName, tutorial::TutorialType type) {
    // The name is resolved once so that the design text and the parameter carry the same text.
    const std::string name = TutorialAnalytics::TypeName(type);
    const EventParameters parameters{{AnalyticsConstant::LevelNo, AnalyticsManager::LevelNo()},
                                     {AnalyticsConstant::TutorialType, name}};
    Report(eventName, {name}, &parameters);
}

// Reaches game analytics without Report, so app analytics gets no resource events. The log
// fallback runs before any filtering: amounts of zero or below and unknown currencies, which
// GameAnalytics::ResourceEvent would not send, still appear there.
void Resource(FlowType flow, int currencyId, float amount, const std::string& itemType, const std::string& itemId) {
    if (auto* game = AnalyticsManager::GameAnalytics()) return game->ResourceEvent(flow, currencyId, amount, itemType, itemId);
    spdlog::info("analytics: resource {} currency {} amount {} {} {}", platform::analytics::FlowTypeName(flow),
                 currencyId, amount, itemType, itemId);
}

void RewardResource(FlowType flow, const economy::BaseReward& reward, const std::string& itemType,
                    const std::string& itemId) {
    // This check must stay ahead of the cast below. The static_cast does no checking at run time,
    // so the reward type is the only thing that makes reading currencyId and quantity valid; other
    // rewards are dropped silently.
    if (!ResourceAnalytics::CanLogResourceEvent(reward)) return;
    const auto& currency = static_cast<const economy::CurrencyRewardData&>(reward);
    Resource(flow, currency.currencyId, static_cast<float>(currency.quantity), itemType, itemId);
}

}  // namespace

// --- Advertisements ------------------------------------------------------------------------------------------

void AdAnalytics::Ad_Impression(const std::string& ad_source, const std::string& ad_unit_name,
                                const std::string& ad_format, double value) {
    // The value stays a number here, unlike the level and gem parameters elsewhere, which are sent
    // as text.
    const EventParameters parameters{{"ad_platform", GameAnalytics::AD_NETWORK_NAME},
                                     {"ad_source", ad_source},
                                     {"ad_unit_name", ad_unit_name},
                                     {"ad_format", ad_format},
                                     {"value", value},
                                     {"currency", "USD"}};
    auto* app = AnalyticsManager::FirebaseAnalytics();
    if (!app) return LogWithoutServices("ad_impression", &parameters);
    // LogEvent is used instead of FireEvent because FireEvent would stop at the log on a developer
    // device. No design event accompanies the impression.
    app->LogEvent("ad_impression", &parameters);
}

// Takes the scaled figure made by RevenueThresholdEvents, which is USD times 100000, and sends it
// to app analytics without a design event. For 25000 the value is 0.25 USD and the revenue
// parameter is the whole number 25000.
void AdAnalytics::FirebaseAdRevenuEvent(const std::string& key, double threshold, double ecpmValue) {
    // Written as a negated comparison so that a NaN is turned away as well; a figure equal to the
    // threshold does not pass either.
    if (!(ecpmValue > threshold)) return;
    const EventParameters parameters{{"currency", "USD"},
                                     {"value", ecpmValue / 100000},
                                     {"revenue", static_cast<long long>(std::trunc(ecpmValue))},
                                     {"revenue_cumulative", ecpmValue / 100000}};
    Report(key, {}, &parameters, false);
}

// Revenue per impression times 1000 is the CPM, and the scale here is 100 times that, so each
// threshold is the number in its event name times 100. The checks are independent rather than
// exclusive: 0.25 USD scales to 25000 and fires the 100, 10 and 0.001 events, but not the 500 or
// 1000 ones. A revenue of zero fires none.
void AdAnalytics::RevenueThresholdEvents(double revenue) {
    const double ecpm = revenue * 100000;
    FirebaseAdRevenuEvent("CPM_greaterthan_1000", 100000, ecpm);
    FirebaseAdRevenuEvent("CPM_greaterthan_500", 50000, ecpm);
    FirebaseAdRevenuEvent("CPM_greaterthan_100", 10000, ecpm);
    FirebaseAdRevenuEvent("CPM_greaterthan_10", 1000, ecpm);
    FirebaseAdRevenuEvent("CPM_greaterthan_0.001", 0.1, ecpm);
}

// The steps of a rewarded ad carry no parameters; only the claim further down names its placement.
void AdAnalytics::RewardAdRequested() { Bare("RewardAd_Requested"); }
void AdAnalytics::RewardAdLoadSuccess() { Bare("RewardAd_Load_Success"); }
void AdAnalytics::RewardAdLoadFail() { Bare("RewardAd_Load_Fail"); }
void AdAnalytics::RewardAdDisplaySuccess() { Bare("RewardAd_Display_Success"); }
void AdAnalytics::RewardAdDisplayFail() { Bare("RewardAd_Display_Fail"); }
void AdAnalytics::RewardAdRewardGrant() { Bare("RewardAd_Reward_Grant"); }
void AdAnalytics::RewardAdDismissed() { Bare("RewardAd_Dismissed"); }
void AdAnalytics::RewardAdClicked() { Bare("RewardAd_Clicked"); }

// Carries the placement alone, without the level parameter that the store and item events add.
void AdAnalytics::RewardClaimed(const std::string& adPlacement) {
    const EventParameters parameters{{AnalyticsConstant::AdPlacement, adPlacement}};
    Report("RewardAd_Claimed", {adPlacement}, &parameters);
}

// --- Energy and store ------------------------------------------------------------------------------------------

void EnergyAnalytics::EnergyBuyGems(int amount) {
    // The amount is sent as text in both forms and is not checked, so a zero would be reported as
    // "0".
    const EventParameters parameters{{AnalyticsConstant::LevelNo, AnalyticsManager::LevelNo()},
                                     {AnalyticsConstant::Gems, std::to_string(amount)}};
    Report("Energy_Buy_Gems", {std::to_string(amount)}, &parameters);
}

// The three purchase outcomes share ProductEvent and so differ in the event name alone, which
// keeps their parameters comparable.
void IAPAnalytics::IAPAttempt(const std::string& productId) { ProductEvent("IAP_Attempt", productId); }
void IAPAnalytics::IAPSuccess(const std::string& productId) { ProductEvent("IAP_Success", productId); }
void IAPAnalytics::IAPFail(const std::string& productId) { ProductEvent("IAP_Fail", productId); }

// --- Board items -----------------------------------------------------------------------------------------------

void ItemAnalytics::ItemEvent(const std::string& eventName, board::ItemId itemId, int gems) {
    const std::string item = ItemName(itemId);
    EventParameters parameters{{AnalyticsConstant::LevelNo, AnalyticsManager::LevelNo()},
                               {AnalyticsConstant::ItemName, item}};
    // At zero or below both additions are left out, so an event that is normally paid for with
    // gems then looks like one without a price.
    if (gems <= 0) return Report(eventName, {item}, &parameters);
    parameters.emplace_back(AnalyticsConstant::Gems, std::to_string(gems));
    Report(eventName, {item, std::to_string(gems)}, &parameters);
}

void ItemAnalytics::BubbleSpawn(board::ItemId itemId) { ItemEvent("Bubble_Spawn", itemId); }
void ItemAnalytics::BubbleTimeout(board::ItemId itemId) { ItemEvent("Bubble_Timeout", itemId); }
// The gems argument is optional in ItemEvent; a call that forgets to pass it on still compiles and
// loses the price.
void ItemAnalytics::BubbleBrustGem(board::ItemId itemId, int gems) { ItemEvent("Bubble_Brust_Gem", itemId, gems); }
void ItemAnalytics::BubbleBrustAd(board::ItemId itemId) { ItemEvent("Bubble_Brust_Ad", itemId); }
void ItemAnalytics::SourceSpawn(board::ItemId itemId) { ItemEvent("Source_Spawn", itemId); }
void ItemAnalytics::SourceCooldownStart(board::ItemId itemId) { ItemEvent("Source_Cooldown_Start", itemId); }
void ItemAnalytics::SourceCooldownOver(board::ItemId itemId) { ItemEvent("Source_Cooldown_Over", itemId); }
void ItemAnalytics::SourceCooldownOverGems(board::ItemId itemId, int gemsAmount) {
    ItemEvent("Source_Cooldown_Over_Gems", itemId, gemsAmount);
}
void ItemAnalytics::SourceCooldownOverAd(board::ItemId itemId) { ItemEvent("Source_Cooldown_Over_Ad", itemId); }
void ItemAnalytics::CollectibleSpawn(board::ItemId itemId) { ItemEvent("Collectible_Spawn", itemId); }
void ItemAnalytics::CollectibleCollected(board::ItemId itemId) { ItemEvent("Collectible_Collected", itemId); }

// --- Resources -------------------------------------------------------------------------------------------------

void ResourceAnalytics::ResourceEvent_Source(int currencyId, float amount, const std::string& itemType,
                                             const std::string& itemId) {
    Resource(FlowType::Source, currencyId, amount, itemType, itemId);
}

void ResourceAnalytics::ResourceEvent_Source(const economy::RewardList& rewards, const std::string& itemType,
                                             const std::string& itemId) {
    // Each reward becomes its own event, and amounts of the same currency are not summed. Null
    // entries are skipped, and rewards other than currency fall out later in RewardResource.
    for (const auto& reward : rewards)
        if (reward) ResourceEvent_Source(*reward, itemType, itemId);
}

void ResourceAnalytics::ResourceEvent_Source(const economy::BaseReward& reward, const std::string& itemType,
                                             const std::string& itemId) {
    RewardResource(FlowType::Source, reward, itemType, itemId);
}

void ResourceAnalytics::ResourceEvent_Sink(int currencyId, float amount, const std::string& itemType,
                                           const std::string& itemId) {
    Resource(FlowType::Sink, currencyId, amount, itemType, itemId);
}

void ResourceAnalytics::ResourceEvent_Sink(const economy::BaseReward& reward, const std::string& itemType,
                                           const std::string& itemId) {
    RewardResource(FlowType::Sink, reward, itemType, itemId);
}

// RewardResource relies on this answer for its downcast, so returning true for another reward type
// would make that cast invalid.
bool ResourceAnalytics::CanLogResourceEvent(const economy::BaseReward& reward) {
    return reward.RewardType() == economy::RewardType::Currency;
}

// --- Treasure hunt, tutorials, levels ------------------------------------------------------------------------

void TreasureHuntAnalytics::TreasureHuntClaim(int setNo, int cardNo) {
    // Set and card also form the design text in that order: set 2, card 5 gives
    // "TreasureHuntClaim:2:5".
    const EventParameters parameters{{AnalyticsConstant::SetNo, std::to_string(setNo)},
                                     {AnalyticsConstant::CardNo, std::to_string(cardNo)}};
    Report("TreasureHuntClaim", {std::to_string(setNo), std::to_string(cardNo)}, &parameters);
}

void TreasureHuntAnalytics::TreasureHuntComplete(int setNo) {
    const EventParameters parameters{{AnalyticsConstant::SetNo, std::to_string(setNo)}};
    Report("TreasureHuntComplete", {std::to_string(setNo)}, &parameters);
}

std::string TutorialAnalytics::TypeName(tutorial::TutorialType type) {
    // An empty name means the enum value has none; its number is used so the event still has an
    // argument to tell it apart.
    const std::string_view name = platform::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

void TutorialAnalytics::TutorialStart(tutorial::TutorialType type) { TutorialEvent("Tutorial_Start", type); }
void TutorialAnalytics::TutorialComplete(tutorial::TutorialType type) { TutorialEvent("Tutorial_Complete", type); }
void TutorialAnalytics::TutorialForcefullyStop(tutorial::TutorialType type) {
    TutorialEvent("Tutorial_Forcefully_Stop", type);
}

void XpLevelAnalytics::XpLevelUp() {
    // Read once, so both forms agree. It is the level at the time of the call: calling before the
    // level is raised would report the old one.
    const std::string level = AnalyticsManager::LevelNo();
    const EventParameters parameters{{AnalyticsConstant::LevelNo, level}};
    Report("Xp_LevelUp", {level}, &parameters);
}

}  // namespace dunmere::services
