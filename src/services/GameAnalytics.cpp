/*
 * Sends design, resource, ad, progression and purchase events to the game analytics service.
 * Design, resource, progression and purchase events check for a developer device and then write to
 * the log instead of sending; ad events are sent without that check. Resource and purchase events
 * are also filtered first or matched against a table, so a call does not always lead to an event.
 */
#include "services/GameAnalytics.hpp"

#include <cmath>

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "platform/store/StoreTypes.hpp"
#include "services/AnalyticsManager.hpp"

namespace dunmere::services {

using platform::analytics::FlowType;
using platform::analytics::ProgressionStatus;

std::vector<GameAnalytics::GABusinessEventData> GameAnalytics::LoadBusinessEvents() {
    const auto text = data::ReadContentFile(BUSINESS_EVENTS_FILE, "business events");
    if (!text) return {};
    std::string error;
    // Parsing is all or nothing: one failure yields no rows at all, and later purchases then find
    // no match.
    auto rows = platform::FromJsonText<std::vector<GABusinessEventData>>(*text, &error);
    if (!rows) {
        spdlog::error("{}: {}; no business event rows", BUSINESS_EVENTS_FILE, error);
        return {};
    }
    return std::move(*rows);
}

void GameAnalytics::Initialize() { service_.Initialize(); }

void GameAnalytics::DesignEvent(const std::string& eventName) {
    if (AnalyticsManager::IsDeveloperDevice()) {
        spdlog::info("GA design event: {}", eventName);
        return;
    }
    service_.NewDesignEvent(eventName);
}

// Maps the currency ids that are reported to their names. Any other id gives empty text, which
// ResourceEvent takes as a sign to send nothing.
std::string GameAnalytics::CurrencyName(int currencyId) {
    switch (currencyId) {
        case 2: return "XP";
        case 3: return "Energy";
        case 4: return "Coins";
        case 5: return "Gems";
        default: return {};
    }
}

void GameAnalytics::ResourceEvent(FlowType flowType, int currencyId, float amount, const std::string& itemType,
                                  const std::string& itemId) {
    const int flow = static_cast<int>(flowType);
    // Checked before the currency is resolved, so this line logs the numeric id where the
    // developer log below shows the name. An unknown currency with a positive amount is dropped
    // without a log line.
    if (amount <= 0) {
        spdlog::info("-- Resource_EVENT : + {}  {} {} {}  {}", flow, currencyId, amount, itemType, itemId);
        return;
    }
    const std::string currency = CurrencyName(currencyId);
    if (currency.empty()) return;
    if (AnalyticsManager::IsDeveloperDevice()) {
        spdlog::info("-- Resource_EVENT : + {}  {} {} {}  {}", flow, currency, amount, itemType, itemId);
        return;
    }
    service_.NewResourceEvent(flowType, currency, amount, itemType, itemId);
}

void GameAnalytics::AdTrackEvent(platform::analytics::AdAction action, platform::analytics::AdType adType,
                                 const std::string& placement) {
    // An empty placement is replaced by the text "NULL", so the event still carries a placement.
    const std::string where = placement.empty() ? "NULL" : placement;
    service_.NewAdEvent(action, adType, AD_NETWORK_NAME, where);
    spdlog::info("<color=blue>GA ad event: {} {} {}</color>", platform::analytics::AdActionName(action),
                 platform::analytics::AdTypeName(adType), where);
}

void GameAnalytics::Progression(ProgressionStatus status, const char* progression, int value) {
    if (AnalyticsManager::IsDeveloperDevice()) {
        spdlog::info("GA progression {} {} {}", platform::analytics::ProgressionStatusName(status), progression, value);
        return;
    }
    // The number is sent as text, as the second part beneath the progression name: task 12 goes
    // out as "MetaTask" and "12".
    service_.NewProgressionEvent(status, progression, std::to_string(value));
}

void GameAnalytics::ProgressionEvent_TaskStart(int taskId) { Progression(ProgressionStatus::Start, "MetaTask", taskId); }
void GameAnalytics::ProgressionEvent_TaskComplete(int taskId) {
    Progression(ProgressionStatus::Complete, "MetaTask", taskId);
}
void GameAnalytics::ProgressionEvent_XpLevelStart(int xpLevel) {
    Progression(ProgressionStatus::Start, "XpLevel", xpLevel);
}
void GameAnalytics::ProgressionEvent_XpLevelComplete(int xpLevel) {
    Progression(ProgressionStatus::Complete, "XpLevel", xpLevel);
}

int GameAnalytics::PriceInCents(double price) {
    // Zero, negative, infinite and NaN prices all become 0, which also keeps non-finite values
    // away from the rounding.
    if (!std::isfinite(price) || price <= 0) return 0;
    // Rounded rather than cut off, because 19.99 times 100 comes out just below 1999 in floating
    // point and truncation would give 1998.
    return static_cast<int>(std::llround(price * 100.0));
}

void GameAnalytics::GooglePlayBusinessEvent(const platform::store::Product& purchase) {
    const std::string& productId = purchase.definition.id;
    if (AnalyticsManager::IsDeveloperDevice()) {
        spdlog::info("GA business event: {}", productId);
        return;
    }
    const GABusinessEventData* row = nullptr;
    // The first row with the product id wins. The pointer refers into gABusinessEventDatas, so
    // that list must not change before the event is sent.
    for (const auto& candidate : gABusinessEventDatas)
        if (candidate.productId == productId) {
            row = &candidate;
            break;
        }
    // The row supplies the item type, item id and card type, so a product without one is logged as
    // an error and no purchase event goes out. Developer devices return earlier and never show
    // this error.
    if (!row) {
        spdlog::error("IAPBussinessEvent GABusinessEventData is null{}", productId);
        return;
    }
    service_.NewBusinessEventGooglePlay(purchase.metadata.isoCurrencyCode, PriceInCents(purchase.metadata.localizedPrice),
                                        row->itemType, row->itemId, row->cardType, purchase.receipt);
}

}  // namespace dunmere::services
