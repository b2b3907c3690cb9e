#include "services/PruxaEngineAnalytics.hpp"

#include "board/ItemDataSOHandler.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/chests/ChestRewardData.hpp"
#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"
#include "platform/analytics/EventSink.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"

namespace dunmere::services {

using platform::Json;

namespace {
// The scheme's materials, in the order of their balance keys.
constexpr int FIRST_MATERIAL = 201, LAST_MATERIAL = 204;

template <typename T>
int ValueOf(const T* currency) {
    return currency ? currency->Value() : 0;
}
}  // namespace

std::string PruxaEngineAnalytics::GetRewardName(const economy::BaseReward& reward) {
    using frame::CurrencyConstants;
    switch (reward.RewardType()) {
    case economy::RewardType::Currency:
        switch (static_cast<const economy::CurrencyRewardData&>(reward).currencyId) {
        case CurrencyConstants::XP_ID: return "XP";
        case CurrencyConstants::ENERGY_ID: return "Energy";
        case CurrencyConstants::COIN_ID: return "Coins";
        case CurrencyConstants::GEMS_ID: return "Gems";
        default: return {};
        }
    case economy::RewardType::Item: {
        const auto* items = board::ItemDataSOHandler::Instance();
        const auto& item = static_cast<const economy::ItemRewardData&>(reward);
        return items ? items->GetCategoryName(item.itemID.categoryId) : std::string();
    }
    case economy::RewardType::CurrencyChest: {
        const auto chest = economy::chests::ChestManager::GetChestReward(
            static_cast<const economy::CurrencyChestRewardData&>(reward).chestId);
        return chest ? chest->analyticsChestName : std::string();
    }
    default: return {};
    }
}

Json PruxaEngineAnalytics::ConvertRewardsToJSON(const economy::RewardList& rewards) {
    Json items = Json::object();
    for (const auto& reward : rewards)
        if (reward) items[GetRewardName(*reward)] = reward->Quantity();
    return items;
}

void PruxaEngineAnalytics::FillRewardCurrencyValues(const economy::RewardList& rewards, EventParameters& parameters) {
    using frame::CurrencyConstants;
    int gems = 0, coins = 0, energy = 0;
    for (const auto& reward : rewards) {
        if (!reward || reward->RewardType() != economy::RewardType::Currency) continue;
        const int id = static_cast<const economy::CurrencyRewardData&>(*reward).currencyId;
        if (id == CurrencyConstants::GEMS_ID) gems += reward->Quantity();
        if (id == CurrencyConstants::COIN_ID) coins += reward->Quantity();
        if (id == CurrencyConstants::ENERGY_ID) energy += reward->Quantity();
    }
    if (gems > 0) parameters.emplace_back("hc", gems);
    if (coins > 0) parameters.emplace_back("soft_A", coins);
    if (energy > 0) parameters.emplace_back("soft_B", energy);
}

void PruxaEngineAnalytics::AddDefaultEventParameters(EventParameters& parameters) {
    const auto* level = frame::DataManager::Level();
    const auto* xp = frame::DataManager::XP();
    const auto* collector = PruxaGameplayAnalyticsCollector::Instance();
    EventParameters balances{{"balance_hc", ValueOf(frame::DataManager::Gems())},
                             {"balance_soft_A", ValueOf(frame::DataManager::Coin())},
                             {"balance_soft_B", ValueOf(frame::DataManager::Energy())},
                             {"main_level", level ? level->DisplayValue() : 1},
                             {"level_xp", ValueOf(xp)},
                             {"level_xp_cap", xp ? xp->TergetXp() : 0},
                             {"gameplay_id", collector ? collector->SpendTimeInGameplay() : 0}};
    const char* materials[] = {"balance_soft_C", "balance_soft_D", "balance_soft_E", "balance_soft_F"};
    for (int id = FIRST_MATERIAL; id <= LAST_MATERIAL; ++id)
        balances.emplace_back(materials[id - FIRST_MATERIAL], frame::DataManager::GetMaterialValue(id));
    Json balance = Json::object();
    for (const auto& [key, value] : balances) {
        balance[key] = value;
        parameters.emplace_back(key, value);
    }
    parameters.emplace_back("balance", std::move(balance));
}

void PruxaEngineAnalytics::SendAnalyticsEvent(const std::string& eventName, const EventParameters& parameters) {
    Json line = Json::object();
    line["event"] = eventName;
    Json shown = Json::object();
    for (const auto& [key, value] : parameters) shown[key] = value;
    line["parameters"] = std::move(shown);
    platform::analytics::Sink().Write(PUBLISHER_EVENTS, line);
}

void PruxaEngineAnalytics::RecordLevelUpCollectEvent(const economy::RewardList& rewards, int /*level*/) {
    EventParameters parameters{{"triggered_by", "meta"},
                               {"source", "level_up"},
                               {"ui_name", "levelup_view"},
                               {"offer_items", ConvertRewardsToJSON(rewards)},
                               {"offer_type", "bundle"}};
    FillRewardCurrencyValues(rewards, parameters);
    AddDefaultEventParameters(parameters);
    SendAnalyticsEvent("collect", parameters);
}

namespace {
// The "collect" event of a task feature's reward (the misspelt sources are the publisher's own names).
void RecordTaskRewardCollect(const char* source, const char* uiName, const economy::RewardPtr& reward,
                             const int* weeklyPoints) {
    economy::RewardList rewards;
    if (reward) rewards.push_back(reward);
    Json items = PruxaEngineAnalytics::ConvertRewardsToJSON(rewards);
    if (weeklyPoints) items["weekly_points"] = *weeklyPoints;
    EventParameters parameters{{"triggered_by", "gameplay"}, {"source", source},         {"ui_name", uiName},
                               {"offer_type", "bundle"},     {"offer_items", std::move(items)}};
    PruxaEngineAnalytics::FillRewardCurrencyValues(rewards, parameters);
    PruxaEngineAnalytics::AddDefaultEventParameters(parameters);
    PruxaEngineAnalytics::SendAnalyticsEvent("collect", parameters);
}
}  // namespace

void PruxaEngineAnalytics::RecordDailyChallengeRewardCollectEvent(const economy::RewardPtr& reward, int weeklyPoints) {
    RecordTaskRewardCollect("daily_chellenge_task", "daily_task_complete", reward, &weeklyPoints);
}

void PruxaEngineAnalytics::RecordWeeklyChallengeRewardCollectEvent(const economy::RewardPtr& reward) {
    RecordTaskRewardCollect("weekly_chellenge_task", "weekly_task_complete", reward, nullptr);
}

}  // namespace dunmere::services
