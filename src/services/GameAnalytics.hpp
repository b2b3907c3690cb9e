// GameAnalytics is the game analytics wrapper: design events, resource flows, advertisement events,
// progression and the store business event. Developer devices only log, except the advertisement events.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "platform/JsonRecord.hpp"
#include "platform/analytics/AnalyticsServices.hpp"

namespace dunmere::platform::store {
struct Product;
}

namespace dunmere::services {

class GameAnalytics : public engine::Component {
public:
    static constexpr const char* BUSINESS_EVENTS_FILE = "services/business-events.json";
    // The mediation network the advertisement events name.
    static constexpr const char* AD_NETWORK_NAME = "DunmereLocalAds";

    // A store product and the item fields of its business event.
    struct GABusinessEventData {
        std::string productId;
        std::string name;
        std::string itemType;
        std::string itemId;
        std::string cardType;
    };
    // Scene data: one row per store product (content).
    std::vector<GABusinessEventData> gABusinessEventDatas;

    // The rows of the content file; none (logged) when it cannot be read.
    static std::vector<GABusinessEventData> LoadBusinessEvents();

    void Initialize();
    void DesignEvent(const std::string& eventName);
    // Amounts of 0 or less are logged and not sent; currencies other than XP, energy, coins and gems are dropped.
    void ResourceEvent(platform::analytics::FlowType flowType, int currencyId, float amount, const std::string& itemType,
                       const std::string& itemId);
    // Sent on every device; an empty placement is sent as "NULL".
    void AdTrackEvent(platform::analytics::AdAction action, platform::analytics::AdType adType,
                      const std::string& placement);
    void ProgressionEvent_TaskStart(int taskId);
    void ProgressionEvent_TaskComplete(int taskId);
    void ProgressionEvent_XpLevelStart(int xpLevel);
    void ProgressionEvent_XpLevelComplete(int xpLevel);
    // The completed purchase as a business event, the price in whole cents (rounded).
    void GooglePlayBusinessEvent(const platform::store::Product& purchase);

    // The currency's name in resource events ("XP", "Energy", "Coins", "Gems"); empty for any other id.
    static std::string CurrencyName(int currencyId);
    // A price as whole cents, rounded to the nearest cent (1.99 is 199).
    static int PriceInCents(double price);

protected:
    void Start() override { Initialize(); }
    bool WantsUpdate() const override { return false; }

private:
    void Progression(platform::analytics::ProgressionStatus status, const char* progression, int value);

    platform::analytics::GameAnalyticsService service_;
};
DUNMERE_RECORD(GameAnalytics::GABusinessEventData, productId, name, itemType, itemId, cardType)

}  // namespace dunmere::services
